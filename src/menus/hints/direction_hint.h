#pragma once

#include "core/roles/listeners.h"
#include "menus/widgets.h"

namespace sorvane {

// Shows a phone player where a touch for left ends and one for right begins. Hidden, it still parts them.
class DirectionHint final : public ScreenPicture, public SteeringPad, public LevelListener {
public:
    DirectionHint();

    void end_step() override;
    void on_goal_reached() override { hide = true; }
    double split_x() const override;

private:
    bool hide = false;
};

// The hint's stand-in on the pause menu: tapped once, it can be dragged sideways.
class AdjustControls final : public Actor {
public:
    static constexpr std::string_view name = "adjust_controls";

    AdjustControls();

    void on_create() override { follow_setting(); }
    void run_timers() override;
    void step() override;

private:
    void follow_setting();
    void drag();

    bool dragging = false;
    double last_touch_x = 0;
    Timer ready_timer;
};

} // namespace sorvane
