#pragma once

#include "cutscenes/ending/credits.h"

namespace sorvane {

// A child that stands out from the five everyday looks, by its number in the room.
struct Cameo {
    int child;
    int look;
};

struct EndingPlan {
    std::string_view name;
    std::span<const CreditLine> credits;
    std::span<const Cameo> cameos;
    int fades;
    double fade_speed; // seconds
    bool saves;
    bool starts_at_top = false; // the view starts on the room's top edge, not its bottom
};

extern const EndingPlan sorvane_ending;

// Sets an ending going. It comes last in its room, since it dresses the actors.
class EndingDirector : public Actor {
public:
    explicit EndingDirector(const EndingPlan& followed) : name(followed.name), plan(&followed) {}

    void on_create() override;
    void run_timers() override;
    void before_draw() override;

    std::string_view name;

private:
    void colour_children();

    const EndingPlan* plan;
    Timer theme_timer;
};

// The theme starts half a second in, or not at all.
inline constexpr double ending_theme_delay = 30;
void play_ending_theme(const Actor& director);

} // namespace sorvane
