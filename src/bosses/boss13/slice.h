#pragma once

#include "mechanics/plain.h"

namespace sorvane {

extern const PlainKind boss13_outline;
extern const PlainKind boss13_hurt;

struct SliceLooks;

// How one slice of the loaf hops, turns and is drawn. It is handed the actor that it is the slice of.
class Slice {
public:
    // The place in the loaf, from 1 at the front.
    explicit Slice(int place) : number(place) {}

    void set_down(Actor& self);
    void run_timers(Actor& self);
    // Tells whether it has just landed from the last hop of a run.
    bool step(Actor& self);
    void end_step(Actor& self, double hurt_lift);

    void hop_in(double frames) { hop_timer.arm(frames); }
    void turn_in(double frames) { turn_timer.arm(frames); }
    bool on_last_hop() const;
    void stop_after_hop() { stop = true; }

    // In a hurt jump only its picture leaps. The slice itself hops on, unseen and harmless.
    void begin_hurt_jump(Actor& self);
    void end_hurt_jump(Actor& self);
    bool in_hurt_jump() const { return hurt_actor != Ref<Actor>{}; }

    const Sprite& dead_picture() const;
    void discard_parts(Actor& self) const;

private:
    const SliceLooks& looks() const;
    void hop(Actor& self);
    bool land(Actor& self);
    void turn(Actor& self);

    int number;
    Side facing = Side::left;
    double start_y = 0;
    bool on_ground = true;
    bool stop = false; // the next landing ends the run
    int hops = 0;      // to the left of where it started
    Ref<Actor> outline;
    Ref<Actor> hurt_actor;
    Timer hop_timer;
    Timer stand_timer;
    Timer turn_timer;
};

} // namespace sorvane
