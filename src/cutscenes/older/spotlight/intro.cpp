/*
 * Runs the spotlight intro as a chain of timers: the hero is created in the dark, then lit, then
 * woken. His dropping below the view arms the timer that puts the lights out, and that in turn
 * arms the one that goes to the title. A key or pad press takes a short cut to the same title
 * timer.
 */
#include "cutscenes/older/spotlight/intro.h"

#include <utility>

#include "baked/sounds.h"
#include "cutscenes/older/spotlight/lights.h"

namespace sorvane {

void Intro::on_create() {
    dude = create<SleepingTovrik>(view_size() / 2 - Vec2{68, 80});
    unblock_timer.arm(30);
    lights_on_timer.arm(180);
    wake_timer.arm(360);
}

void Intro::run_timers() {
    if (due(unblock_timer)) can_skip = true;
    if (due(lights_on_timer)) switch_lights_on();
    if (SleepingTovrik* tovrik = get(dude); due(wake_timer) && tovrik) tovrik->wake_up();
    if (due(title_timer)) world().go_to("Title");
    if (due(lights_off_timer)) switch_lights_off();
}

void Intro::read_input() {
    if (input().any_key_pressed() || input().pressed(0, PadButton::face1)) skip_intro();
}

void Intro::step() {
    SleepingTovrik* tovrik = get(dude);
    if (!tovrik || tovrik->y <= view_size().y) return;
    // Taking him away here also keeps later steps from arming the timer afresh.
    tovrik->remove();
    lights_off_timer.arm(48);
}

void Intro::skip_intro() {
    // The flag is false until 30 frames have passed and again after the first skip, so further
    // presses can neither repeat the click nor put off the title.
    if (!std::exchange(can_skip, false)) return;
    stop_all_sounds();
    play(snd_ui_click);
    title_timer.arm(30);
}

void Intro::switch_lights_on() {
    SleepingTovrik* tovrik = get(dude);
    if (!tovrik) return;
    const double left = view_size().x / 2 - 86;
    tovrik->come_to_light();
    create<Spotlight>({left, tovrik->y + 122}, layer::back_instances, Spotlight::Part::pool);
    auto& beam = create<Spotlight>({left, -1}, layer::back_instances, Spotlight::Part::beam);
    beam.stretch_to({beam.sprite_width(), view_size().y / 2 + 43});
    play(snd_spotlight);
}

void Intro::switch_lights_off() {
    play(snd_spotlight_off);
    // The motes vanish at once, while the lights have 72 frames to play their closing before the
    // room changes.
    for (Dust& mote : all<Dust>()) mote.visible = false;
    for (Spotlight& light : all<Spotlight>()) light.close();
    title_timer.arm(72);
}

} // namespace sorvane
