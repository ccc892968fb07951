#pragma once

#include "cutscenes/scenes/scene_script.h"

namespace sorvane {

// The older scenes that are a script and nothing more.
std::span<const Script> plain_older_scripts();

// It is the boss who ends this one; the hero only leaves.
class CastleScene final : public SceneScript {
public:
    CastleScene();

    void step() override;
};

// Leaves blow in from the right.
class MeadowScene final : public SceneScript {
public:
    MeadowScene();

    void on_create() override;
    void run_timers() override;

private:
    Timer leaf_timer;
};

// He sleeps at his desk until the last child has gone by.
class OfficeScene final : public SceneScript {
public:
    OfficeScene();

    void step() override;

private:
    bool wake_dude = false;
};

// A possum wears a helmet.
class SpaceScene final : public SceneScript {
public:
    SpaceScene();

private:
    void on_child_entering(CutsceneBaby& child, int number) override;
};

} // namespace sorvane
