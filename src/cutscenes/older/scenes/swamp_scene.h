#pragma once

#include "cutscenes/scenes/scene_script.h"

namespace sorvane {

class SwampDoor final : public Actor {
public:
    static constexpr std::string_view name = "swamp_door";

    SwampDoor();

    void run_timers() override;

    // Only the first call counts.
    void drop();

private:
    bool dropped = false;
    Timer thud_timer;
};

// The gate falls behind the last child, and their father has to go round.
class SwampScene final : public SceneScript {
public:
    SwampScene();

    void step() override;

private:
    bool dude_stopped = false;
};

} // namespace sorvane
