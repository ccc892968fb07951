#pragma once

#include "core/actor.h"

namespace sorvane {

// The game's first room: it sets the system up, plays the studio's logo while the save loads, and goes on to
// the title.
class LoadingScene final : public Actor {
public:
    static constexpr std::string_view name = "loading_scene";

    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    enum class Stage : std::uint8_t { launching, waiting, crossing, lingering, leaving };

    void show_logo();
    void watch_roravu();
    void leave_once_loaded();

    Stage stage = Stage::launching;
    Timer logo_timer;
    Timer fade_timer;
    Timer leave_timer;
};

} // namespace sorvane
