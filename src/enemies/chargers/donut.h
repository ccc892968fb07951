#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// Rolls ever faster along its row, over pits too, until the terrain or another donut throws it back.
class DodgyDonut final : public Hazard {
public:
    static constexpr std::string_view name = "dodgy_donut";

    DodgyDonut();

    void tunables(Tunables& list) override { list.add("face_left", face_left); }
    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;

    bool face_left = true; // it has its back to the left, and so sets off to the right
    bool charging = false;

private:
    void set_off();
    void keep_row();
    void bounce_toward(Side side);

    Side way = Side::right;
    double start_y = 0;
    Timer stun_timer;
};

} // namespace sorvane
