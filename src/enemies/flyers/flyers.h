#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// Swings to and fro through the air along one figure, heedless of the hero and the room.
class Flyer : public Hazard {
public:
    struct Figure {
        double dip;        // down at the middle; up if negative
        double dip_frames; // each way
        double across_frames;
    };

    void tunables(Tunables& list) override { list.add("left", left); }
    void on_create() override { swoop_timer.arm(seconds(1)); }
    void run_timers() override;

    bool left; // the way of its next swoop

protected:
    Flyer(const Sprite& picture, const Figure& path, Side first_way)
        : Hazard(picture), left(first_way == Side::left), figure(path) {}

    // A swoop has begun. Sooner or later this must lead to `swoop_in`.
    virtual void on_swoop() = 0;
    void swoop_in(double frames) { swoop_timer.arm(frames); }

private:
    void swoop();
    void move_vertically(double distance);

    Figure figure;
    Timer swoop_timer;
    Timer level_out_timer;
};

class FlyingPizzaPunk final : public Flyer {
public:
    static constexpr std::string_view name = "flying_pizza_punk";

    FlyingPizzaPunk();

private:
    void on_swoop() override { swoop_in(game().hard_mode ? 150.6 : 204); }
};

// At the end of three swoops in four it drops a bomb.
class Floss final : public Flyer {
public:
    static constexpr std::string_view name = "floss";

    Floss();

    void run_timers() override;

private:
    void on_swoop() override { decide_timer.arm(126); }
    void decide();
    void drop_bomb();

    Timer decide_timer;
    Timer drop_timer;
    Timer recover_timer;
};

} // namespace sorvane
