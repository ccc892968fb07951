#pragma once

#include "core/actor.h"

namespace sorvane {

// Hides a room's first frames, then hands over to the block reveal.
class BlackOverlay final : public Actor {
public:
    static constexpr std::string_view name = "black_overlay";

    void on_create() override;
    void run_timers() override;
    void draw(Canvas& canvas) const override;

private:
    Timer reveal_timer;
};

// Whites out the view, and fades.
class WhiteFlash final : public Actor {
public:
    static constexpr std::string_view name = "white_flash";

    void step() override;
    void draw(Canvas& canvas) const override;
};

// A bar half the view high. It keeps to the view's sides; its creator moves it up and down.
class Letterbox final : public Actor {
public:
    static constexpr std::string_view name = "letterbox";

    void draw(Canvas& canvas) const override;
};

} // namespace sorvane
