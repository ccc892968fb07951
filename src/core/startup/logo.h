#pragma once

#include "core/actor.h"

namespace sorvane {

class QelLogo final : public Actor {
public:
    static constexpr std::string_view name = "qel_logo";

    QelLogo();

    void step() override;
    void fade();
};

// Hides the logo until it is pushed aside.
class IntroLogoMask final : public Actor {
public:
    static constexpr std::string_view name = "intro_logo_mask";

    void draw(Canvas& canvas) const override;
};

// Roravu, bounding across the screen and taking the mask with her.
class IntroRoravu final : public Actor {
public:
    static constexpr std::string_view name = "intro_roravu";

    IntroRoravu();

    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    void land();
    void hop();

    double ground_line = 0;
    Timer hop_timer; // runs while she is on the ground
};

} // namespace sorvane
