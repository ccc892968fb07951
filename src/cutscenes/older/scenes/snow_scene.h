#pragma once

#include "cutscenes/scenes/scene_script.h"

namespace sorvane {

// Stands in the children's way: it starts, runs, and is bowled over by the first of them.
class CutsceneFries final : public Actor {
public:
    static constexpr std::string_view name = "cutscene_fries";

    CutsceneFries();

    void run_timers() override;
    void step() override;

    Ref<CutsceneBaby> first_baby;

private:
    enum class Mood : std::uint8_t { unaware, shocked, fleeing };

    void react_to(double lead);

    Mood mood = Mood::unaware;
    Surprise surprise;
    Timer run_timer;
};

// The same, bouncing back the way it came and at last out of the picture.
class CutsceneFriesSpin final : public Actor {
public:
    static constexpr std::string_view name = "cutscene_fries_spin";

    CutsceneFriesSpin();

    void on_create() override { set_velocity({units(-14), units(-90)}); }
    void step() override;

private:
    bool can_collide = true;
};

class SnowScene final : public SceneScript {
public:
    SnowScene();

    void on_create() override;
    void run_timers() override;

private:
    void on_child_entering(CutsceneBaby& child, int number) override;
    void scatter_snow(int flakes, double lowest);

    Timer snow_timer;
};

} // namespace sorvane
