#pragma once

#include "core/actor.h"

namespace sorvane {

// A camera that never moves, a little above the room's middle.
class TitleCamera final : public Actor {
public:
    static constexpr std::string_view name = "title_camera";

    void on_create() override;
};

// Blows leftward across the title, now sinking and now rising.
class TitleLeaf final : public Actor {
public:
    static constexpr std::string_view name = "title_leaf";

    TitleLeaf();

    void on_create() override;
    void run_timers() override;

private:
    bool sinking = false;
    Timer drift_timer;
    Timer turn_timer;
};

class TitleBackClouds final : public Actor {
public:
    static constexpr std::string_view name = "title_back_clouds";

    TitleBackClouds();

    void step() override { y = game().cameray + game().screen_height - 452; }
};

Vec2 room_middle(const World& world);

} // namespace sorvane
