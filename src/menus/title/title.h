/*
 * Holds what the title must remember between frames: the pairing, the actors it made, how far the
 * start has come and the timers that move it on.
 */
#pragma once

#include "core/actor.h"
#include "menus/title/pairing.h"

namespace sorvane {

class SeaLightFade;

// The title's controller: it prompts, and starts or quits the game.
class Title final : public Actor {
public:
    static constexpr std::string_view name = "title";

    void on_create() override;
    void run_timers() override;
    void step() override;
    void end_step() override;
    void draw(Canvas& canvas) const override;

    std::string prompt() const;

private:
    bool settings_open() const;
    bool quit_pressed() const;
    void allow_start();
    void start_game();
    void draw_prompts(Canvas& canvas) const;
    void draw_gamer(Canvas& canvas) const;

    Pairing pairing;
    Ref<SeaLightFade> fade_actor;
    Ref<Actor> settings_button;
    // True from the end of ready_timer until a start is made.
    bool can_start = false;
    // Never goes back to false, so one title starts the game once.
    bool go = false;
    bool flash_on = false;
    Timer ready_timer;
    Timer flash_timer;
    Timer cover_timer;
    Timer leave_timer;
};

} // namespace sorvane
