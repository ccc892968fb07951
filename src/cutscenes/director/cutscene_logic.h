#pragma once

#include <array>

#include "core/transitions/overlays.h"
#include "cutscenes/director/banner.h"
#include "cutscenes/director/staging.h"

namespace sorvane {

// The director of every scene: the camera, the bars, the banners, the skip and the change of room.
// It comes first in its room, since the rest is placed from the view's edges.
class CutsceneLogic final : public Actor {
public:
    static constexpr std::string_view name = "cutscene_logic";

    void on_create() override;
    void run_timers() override;
    void read_input() override;
    void before_draw() override;
    void draw(Canvas& canvas) const override;

    // Only the first call counts.
    void finish_cutscene();
    // The first press asks, and the second skips.
    void press_skip();

    // Empty while none is showing.
    std::string skip_prompt() const;

private:
    enum class Skip : std::uint8_t { blocked, idle, waiting, prompting, done };

    void part_bars(double distance, Ease ease);
    void show_banners();
    void close();

    const Staging* staging = nullptr;
    Skip skip = Skip::blocked;
    bool finished = false;
    Ref<Letterbox> top_letterbox;
    Ref<Letterbox> bottom_letterbox;
    std::array<Ref<Banner>, 2> banners;
    Timer unblock_timer;
    Timer open_timer;
    Timer banner_timer;
    Timer prompt_timer;
    Timer close_timer;
    Timer leave_timer;
};

} // namespace sorvane
