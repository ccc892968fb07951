/*
 * Keeps the system's work going in every room: each frame it advances saves and loads, ticks the
 * rumble, watches for interruptions and notes which input the player uses. Requests made through
 * the header are only queued; `saves.run` carries them out.
 */
#include "core/system/global.h"

#include "core/system/pad_use.h"
#include "core/system/store_services.h"
#include "platform/graphics/canvas.h"
#include "platform/services/services.h"

namespace sorvane {

void Global::on_create() {
    depth = 0; // a frozen picture hides every layer
    Haptics& haptics = *world().services().haptics;
    // Stops any vibration that is still running.
    haptics.set_motors(0, 0, 0);
    if (game().ps5) haptics.set_up_haptic_sounds(game().playing_index);
}

void Global::run_timers() {
    rumbler.tick(*world().services().haptics);
}

void Global::step() {
    saves.run(game(), world().services());
    if (game().console_mode == ConsoleMode::switch_console) switch_pads.take_events(*this);
    interruptions.watch(*this);
    follow_kind_of_input();
}

void Global::follow_kind_of_input() {
    const bool on_pad = pad_in_use(input(), game().playing_index);
    // With no input the last mode stands, and a pad wins over a key pressed in the same frame.
    if (game().console_mode == ConsoleMode::windows && (on_pad || input().any_key_pressed())) {
        game().keyboard_mode = !on_pad;
    }
    if (game().mobile && (on_pad || input().touch_pressed())) game().mobile_controller = on_pad;
}

void Global::before_draw() {
    // Leaves itself out of the freeze, since its own `step` does the watching.
    interruptions.freeze_if_due(*this, [](const Instance& instance) { return !is_a<Global>(instance); });
}

void Global::draw(Canvas& canvas) const {
    interruptions.draw(canvas, canvas.origin());
}

void Global::draw_screen(Canvas& canvas) const {
    constexpr double smallest_docked_height = 800;
    // A display 720 high counts as handheld and is smoothed; one 1080 high is not.
    const bool handheld_switch = game().console_mode == ConsoleMode::switch_console &&
                                 world().services().system->display_size().y < smallest_docked_height;
    canvas.set_filtering(game().interpolate || handheld_switch);
}

void Global::load_now() {
    // Pumps the saves itself, because no `step` runs while it blocks.
    request_load();
    while (load_pending()) saves.run(game(), world().services());
}

void Global::play_rumble(Rumble rumble_name) {
    rumbler.play(rumble_name, game(), *world().services().haptics);
}

void Global::grant_achievement(Achievement achievement) const {
    report_achievement(achievement, game(), world().services());
}

} // namespace sorvane
