/*
 * Plays a short scene that ends in the current level. PossumMessage only sets it up, while
 * PanicRun keeps the time: it snores, wakes at frame 300 and starts to run at frame 360.
 */
#include "menus/title/possum_message.h"

#include "art/core/possum.h"
#include "art/menus/panels.h"
#include "menus/controls.h"
#include "menus/title/title_scene.h"
#include "menus/widgets.h"

namespace sorvane {

void PossumMessage::on_create() {
    stop_motors(*this);
    create<TitleCamera>({});
    const Vec2 middle = room_middle(world());
    create<PanicRun>(middle - Vec2{0, 27}, 0);
    create<Decal>(middle + Vec2{-spr_panic_text.width / 2.0, 5}, 0, spr_panic_text, "panic_text");
}

PanicRun::PanicRun() : Actor(spr_panic_sleep) {}

void PanicRun::on_create() {
    breath_timer.arm(6);
    wake_timer.arm(300);
    run_timer.arm(360);
}

void PanicRun::run_timers() {
    if (due(wake_timer)) {
        // Each breath arms the next one, so without this the snoring would go on after the waking.
        breath_timer.cancel();
        replay(spr_panic_idle_right);
    }
    if (due(breath_timer)) breathe();
    if (due(run_timer)) replay(spr_panic_walk_right);
}

void PanicRun::breathe() {
    breath_timer.arm(Snorer::period);
    snorer.breathe_out(*this);
}

void PanicRun::step() {
    // Added every frame, so the run keeps getting faster until it is out of view.
    if (shows(spr_panic_walk_right)) hspeed += 1;
    if (x > game().camerax + game().screen_width + 20) world().go_to(game().current_level);
}

} // namespace sorvane
