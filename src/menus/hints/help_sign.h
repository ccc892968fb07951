#pragma once

#include "core/actor.h"
#include "core/roles/listeners.h"

namespace sorvane {

// Shows one control for the device in use, and lights up when the hero emerges.
class HelpSign final : public Actor, public LevelListener {
public:
    enum class Lesson : std::uint8_t { move, jump, double_jump };

    explicit HelpSign(Lesson taught);

    void on_create() override;
    void step() override;
    void on_hero_emerging() override;

    std::string_view name;

private:
    Lesson lesson;
    bool lit = false;
};

// The dark glass over an unlit sign. It flickers away.
class HelpSignOverlay final : public Actor, public LevelListener {
public:
    static constexpr std::string_view name = "help_sign_overlay";

    HelpSignOverlay();

    void step() override;
    void on_hero_emerging() override;
};

} // namespace sorvane
