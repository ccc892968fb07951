#pragma once

#include "enemies/hoppers/hopper.h"

namespace sorvane {

class IdiotIcecreamScoop final : public Hazard {
public:
    static constexpr std::string_view name = "idiot_icecream_scoop";

    explicit IdiotIcecreamScoop(Side facing = Side::left);
};

// After each landing it either hops on, or throws its own head in the air and catches it.
class IdiotIcecream final : public Hopper {
public:
    static constexpr std::string_view name = "idiot_icecream";

    IdiotIcecream();

    void tunables(Tunables& list) override { list.ignore<bool>("sleeping"); }
    void on_create() override;
    void run_timers() override;
    void step() override;
    void end_step() override;

    bool shooting = true; // it opens with a throw

private:
    void hop();
    void choose_next_move();
    void charge();
    void throw_scoop();
    void drop_scoop();
    void catch_scoop();
    void crouch();

    bool hopping = false;
    Ref<IdiotIcecreamScoop> scoop;
    Timer hop_timer;
    Timer stand_timer;
    Timer charge_timer;
    Timer throw_timer;
    Timer drop_timer;
    Timer catch_timer;
};

} // namespace sorvane
