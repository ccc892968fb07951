#pragma once

#include "core/effects/snorer.h"
#include "cutscenes/actors/surprise.h"
#include "enemies/marks.h"
#include "mechanics/roles.h"

namespace sorvane {

// The hero as an actor. Until something makes him hop, he keeps the height he was given.
class CutsceneTovrik final : public Actor, public Throwable {
public:
    static constexpr std::string_view name = "cutscene_tovrik";

    CutsceneTovrik();

    void on_create() override;
    void run_timers() override;
    void step() override;

    Thrown thrown_as() const override { return Thrown::cutscene_tovrik; }

    void fall_asleep();
    void wake_and_run();
    void hop_puzzled();
    void walk(Side way, double speed);

    bool no_gravity = true;
    bool no_collide = false;
    double turning_speed = 0;

private:
    void hop();
    void snooze();
    void sweat();
    bool meet_ground();
    void pose_in_air();

    Surprise surprise;
    Snorer snorer;
    Timer snooze_timer;
    Timer sweat_timer;
    Timer hop_timer;
    Timer run_timer;
    Timer turn_back_timer;
};

} // namespace sorvane
