#pragma once

#include "art/core/effects.h"
#include "baked/sounds.h"
#include "core/actor.h"

namespace sorvane {

struct GibDesign {
    // Whole numbers to draw from, both included.
    struct Range {
        int least;
        int most;
    };
    enum class Splash : std::uint8_t { never, in_soup, in_slime };

    std::string_view name;
    const Sprite& picture;                          // each frame of a still picture is a different piece
    const Sprite* (*pose)(Vec2 velocity) = nullptr; // for one whose picture follows its flight
    Range fall_limit{28, 48};                       // in speed units
    Range bounce_time{50, 150};                     // in hundredths of a second
    Splash splash = Splash::never;
    const Sound* bounce_sound = &snd_bounce;
    const Sound* burst_sound = &snd_splat;
    const Sprite* burst_puff = &spr_puff_small;
};

// A harmless piece of a boss. It bounces about for a while, and bursts.
class Gib final : public Actor {
public:
    explicit Gib(const GibDesign& row) : Actor(row.picture), name(row.name), design(&row) {}

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;

    // Throws it up and to one side.
    void toss();

    std::string_view name;
    double turning_speed = 0;

private:
    int draw_from(GibDesign::Range range) { return looks_random().integer(range.least, range.most); }
    void bounce();
    void burst();

    const GibDesign* design;
    double gravity_speed = 0;
    bool times_up = false;
    bool splashed = false;
    Timer bounce_timer;
};

} // namespace sorvane
