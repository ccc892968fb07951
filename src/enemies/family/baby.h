#pragma once

#include "core/roles/goal.h"
#include "enemies/family/lines.h"

namespace sorvane {

class Baby6Barf final : public Actor {
public:
    static constexpr std::string_view name = "baby6_barf";

    Baby6Barf();
};

// Takes father and child away in place of their dance.
class Getaway {
public:
    virtual ~Getaway() = default;
    virtual void start_rocket_exit() = 0;
};

// The child at the end of every level. It only waits; when its talk is over, so is the level.
class Baby final : public Goal, public Talker, public SickChild {
public:
    static constexpr std::string_view name = "baby";

    Baby();

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;

    double stand_off() const override;
    void talk_in(double frames) override { talk_timer.arm(frames); }
    void strike_pose(Pose pose, Side facing) override;

    void continue_after_dialog() override { finish_rescue(); }
    void throw_up() override;
    void recover() override;

    int baby_type_number = 1; // its look

private:
    void talk();
    void finish_rescue();

    Lines lines{"DEFAULT"};
    bool dialog_complete = false;
    Ref<Baby6Barf> barf;
    Timer talk_timer;
};

} // namespace sorvane
