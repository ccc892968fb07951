#pragma once

#include "core/roles/solidity.h"
#include "menus/dialog/talker.h"
#include "movers/bobbing_figure.h"
#include "movers/path/on_path.h"

namespace sorvane {

class TheDolphinPlatform;

// How the dolphin is seen, bobbing as he swims.
class TheDolphinImage final : public Actor {
public:
    static constexpr std::string_view name = "the_dolphin_image";

    TheDolphinImage();

    void tunables(Tunables& list) override { list.ignore_all(PathMover(PathRules{})); }
};

// He talks with the hero once a visit, and ferries him along the first move of his route.
class TheDolphin final : public OnPath<Actor>, public Talker {
public:
    static constexpr std::string_view name = "the_dolphin";
    static constexpr Bob::Row the_dolphin_y{"the_dolphin_y", 8};

    TheDolphin();

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;
    void end_step() override;

    void continue_after_dialog() override;
    // The talk does not hold him back.
    void start_swimming();

private:
    enum class Talk : std::uint8_t { awaiting_hero, hero_near, ready, begun };

    void greet(const Tovrik& tovrik);
    void splash();
    void carry_platform();

    std::string dialog_text = "hello my friend|hello my buddy";

    Talk talk = Talk::awaiting_hero;
    BobbingFigure image;
    Ref<TheDolphinPlatform> platform;
    Timer splash_timer;
    Timer ready_timer;
    Timer talk_over_timer;
    Timer depth_timer;
};

// The dolphin's back. The first touch of it starts the swim.
class TheDolphinPlatform final : public Platform {
public:
    static constexpr std::string_view name = "the_dolphin_platform";

    TheDolphinPlatform();

    void tunables(Tunables& list) override { list.ignore_all(PathMover(PathRules{})); }
    void contacts() override;

    Ref<TheDolphin> parent;

private:
    bool started = false;
};

} // namespace sorvane
