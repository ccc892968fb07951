#pragma once

#include "core/roles/goal.h"
#include "core/roles/solidity.h"
#include "enemies/family/roravu.h"

namespace sorvane {

// The villain's lost hat. The hero's touch ends the level, and flips it back onto its owner.
class RevodezezadHat final : public Actor {
public:
    static constexpr std::string_view name = "revodezezad_hat";

    RevodezezadHat();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;
    void on_remove() override { discard(hat_x); }

private:
    void land();

    Ref<Actor> hat_x; // glides to the owner's head; the hat keeps above it
    bool go = false;  // it falls onto that marker
    Timer fall_timer;
    Timer landing_timer;
};

class RevodezezadHatX final : public Actor {
public:
    static constexpr std::string_view name = "revodezezad_hat_x";
};

// Stands in for the child, so that the hero has somebody to dance with. It has no picture, and no box to
// touch.
class DummyBaby final : public Goal {
public:
    static constexpr std::string_view name = "dummy_baby";

    void talk_in(double /*frames*/) override {}
    bool dances() const override { return false; }
};

// The villain, waiting bareheaded. He is in the way, but good to bounce on. The level ends when he has left.
class RevodezezadDone final : public Actor, public Barrier, public Talker {
public:
    static constexpr std::string_view name = "revodezezad_done";

    RevodezezadDone();

    void on_create() override;
    void run_timers() override;
    void step() override;

    bool bars(const Tovrik& hero) const override;
    void continue_after_dialog() override { walk_off_with_hat(); }

    void put_on_hat();

private:
    void talk();
    void walk_off_with_hat();
    void leave_if_out_of_sight();

    Squash squash;
    Timer talk_timer;
    Timer sight_timer;
};

} // namespace sorvane
