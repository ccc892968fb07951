#pragma once

#include <optional>

#include "core/effects/hover.h"
#include "mechanics/plain.h"

namespace sorvane {

extern const PlainKind cutscene_burger_bully;
extern const PlainKind possum_helmet;

// Every child stops to stare as it floats by, and follows when it has gone.
class CutsceneBalloon final : public Actor {
public:
    static constexpr std::string_view name = "cutscene_balloon";

    CutsceneBalloon();

    void on_create() override;
    void step() override;
};

// Bounds after the hero through the castle.
class CutsceneBoss4 final : public Actor {
public:
    static constexpr std::string_view name = "cutscene_boss4";
    static constexpr Vec2 hop_velocity{units(26), units(-60)};

    CutsceneBoss4();

    void run_timers() override;
    void step() override;

private:
    Timer hop_timer; // runs while it is on the ground
};

// The hero, weightless.
class CutsceneFloatyDude final : public Actor {
public:
    static constexpr std::string_view name = "cutscene_floaty_dude";

    CutsceneFloatyDude();

    void on_create() override;
    void run_timers() override;

private:
    std::optional<Hover> bob;
};

// The shake, the sound and the dust of something landing at that x.
void thump(Actor& heavy, const Sound& sound, const Sprite& dust, double dust_x);

} // namespace sorvane
