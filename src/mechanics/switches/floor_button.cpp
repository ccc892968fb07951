/*
 * contacts() notes whether a button is stood on, and step() acts when that changes. A press asks
 * the whole set, and the button that completes it locks them all, opens the blocks and runs its
 * own on_set_locked(). The big button stands apart: it looks for the hero itself, belongs to no
 * set and works once.
 */
#include "mechanics/switches/floor_button.h"

#include "art/core/effects.h"
#include "art/mechanics/switches.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "core/roles/listeners.h"
#include "mechanics/switches/opening_block.h"

namespace sorvane {

void FloorButton::tunables(Tunables& list) {
    list.add("button_number", button_number);
    list.add("hide", hide);
}

void FloorButton::on_create() {
    if (hide) y += hidden_depth;
}

void FloorButton::contacts() {
    dude_check = !hide && ((touching<Tovrik>() && hero_in_play()) || touching<Crate>());
}

void FloorButton::step() {
    if (hide || unlocked || dude_check == button_is_pressed) return;
    // This must come before press(), which counts this button among the set and would otherwise
    // never find it complete.
    button_is_pressed = dude_check;
    if (button_is_pressed)
        press();
    else
        show(*up_picture);
}

void FloorButton::press() {
    play(snd_click);
    on_press();
    show(*down_picture);

    bool all_buttons_are_down = true;
    for_each_of_set<FloorButton>(
        [&](const FloorButton& other) { all_buttons_are_down &= other.button_is_pressed; });
    if (all_buttons_are_down) lock_set();
}

void FloorButton::lock_set() {
    for_each_of_set<FloorButton>([](FloorButton& other) {
        other.unlocked = true;
        other.show(*other.down_picture);
    });
    shake_camera(0.8);
    open_in_wave<ButtonBlock>(*this, button_number);
    on_set_locked();
}

void FloorButton::pop_up() {
    // button_is_pressed stays as it is, so step() sees no change on a button that is still held.
    unlocked = false;
    show(*up_picture);
}

BlockButton::BlockButton() : FloorButton(spr_button, spr_button_down) {}

void BlockButton::tunables(Tunables& list) {
    FloorButton::tunables(list);
    list.add("explode", explode);
}

void BlockButton::on_set_locked() {
    for_each_of_set<BlockButton>([](BlockButton& other) {
        // Each button goes by its own explode, whichever of the set was pressed last.
        if (other.explode) other.burst_timer.arm(18);
    });
}

void BlockButton::run_timers() {
    if (!due(burst_timer)) return;
    play(snd_fire_out);
    puff_burst(spr_puff, centre(), 32);
    remove();
}

BigButton::BigButton() : Actor(spr_big_button) {}

void BigButton::step() {
    if (pressed || !meets_at<Tovrik>({x, bbox_top() - 16.0})) return;
    pressed = true;
    show(spr_big_button_down);
    play(snd_click);
    rumble(Rumble::big_thud);
    shake_camera(1.8);
    start_flood();
    open_in_wave<ButtonBlock>(*this, 0);
}

void BigButton::start_flood() {
    for (Startable& mover : all<Startable>()) {
        // Startable alone does not tell which mover this is, so its kind is looked up. The cast
        // throws if a Startable is not an Instance.
        const std::string_view kind = dynamic_cast<const Instance&>(mover).kind_name();
        if (kind == "rising_water" || kind == "rising_water_bottom") mover.start_path();
    }
}

} // namespace sorvane
