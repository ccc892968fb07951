#pragma once

#include <array>

#include "cutscenes/scenes/scene_script.h"

namespace sorvane {

// Everybody goes in, and everybody comes running out again ahead of a boulder.
class TempleScene final : public SceneScript {
public:
    TempleScene();

    void run_timers() override;
    void read_input() override;
    void step() override;

private:
    void on_child_entering(CutsceneBaby& child, int number) override;
    void turn_back();
    void release_boulder();

    std::array<Ref<CutsceneBaby>, 11> children; // in the order that they went in
    bool go_back = false;
    Timer turn_timer;
    Timer boulder_timer;
};

} // namespace sorvane
