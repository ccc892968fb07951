#pragma once

#include "core/actor.h"

namespace sorvane {

class SeaLightFade;

// The controller of a world map's room: its entrance, music, scenery, name and star count.
class Overworld final : public Actor {
public:
    static constexpr std::string_view name = "overworld";

    void on_create() override;
    void run_timers() override;
    void end_step() override;
    void draw_screen(Canvas& canvas) const override;

    bool hide_text = false;

private:
    enum class Entrance : std::uint8_t { wipe_from_right, wipe_from_left, blocks };

    void forget_last_visit();
    void put_up_borders();
    void prepare_entrance();
    void reveal();
    void start_music();

    Entrance trans_in_type = Entrance::blocks;
    Ref<Actor> overlay;
    Ref<SeaLightFade> fade_actor;
    Timer reveal_timer;
    Timer music_timer;
};

} // namespace sorvane
