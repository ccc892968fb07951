#pragma once

#include "cutscenes/actors/surprise.h"
#include "mechanics/roles.h"

namespace sorvane {

class Bus;

// A child as an actor. In a scene it hops for ever; in an ending it hangs in the water and turns.
class CutsceneBaby final : public Actor, public Throwable {
public:
    static constexpr std::string_view name = "cutscene_baby";

    CutsceneBaby();

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;
    void end_step() override;
    void draw(Canvas& canvas) const override;

    Thrown thrown_as() const override { return Thrown::cutscene_baby; }

    // Takes that look, in mid-jump.
    void dress(int look, Side facing);
    // Stops playing, or staring, and hops off to the right.
    void wander_off();
    // Comes hopping back from beyond the right edge.
    void run_back_in(double frames) { run_back_timer.arm(frames); }
    // It stops to stare when this has floated past it.
    void watch(Actor& passing);

    int colour = 1;
    Ref<Bus> bus;      // the one it is boarding
    Ref<Actor> helmet; // a picture it wears

private:
    void hop_along();
    void touch_down();
    void crouch();
    void hop();
    double next_hop_speed();
    void board(Bus& waiting);
    void look_for_balloon();
    void stare();
    void run_back();

    void sink();
    void land_on_pile();

    bool back_and_forth = false;
    bool left = false;
    bool set_colour = false;
    bool high_jump = false;
    bool delay_bounce = false;
    bool bounce = false; // from a landing until just after the hop
    bool go_left = false;
    bool surprised = false;
    bool exclamation_created = false;
    bool adrift = false; // in an ending
    bool landed = false; // likewise
    double turning_speed = 0;
    Ref<Actor> balloon;
    Surprise surprise;
    Timer hop_timer;
    Timer airborne_timer;
    Timer watch_timer;
    Timer calm_timer;
    Timer run_back_timer;
};

} // namespace sorvane
