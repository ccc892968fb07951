/*
 * Draws the double by taking over another actor's place, sprite, frame, depth and alpha, and adds
 * snores and wall dust on two timers. Both effects go by the sprite shown at that moment, so they
 * follow the copied look.
 */
#include "core/hero/vellip_sprite.h"

#include "art/core/effects.h"
#include "art/core/possum.h"
#include "core/hero/tovrik.h"

namespace sorvane {

VellipSprite::VellipSprite() : Actor(spr_panic_sleep) {}

void VellipSprite::on_create() {
    snore_timer.arm(6);
    scrape_timer.arm(6);
}

void VellipSprite::run_timers() {
    if (due(snore_timer)) snore_if_asleep();
    if (due(scrape_timer)) scrape_wall();
}

void VellipSprite::copy_look(const Actor& model) {
    place_at({model.x, model.y - 2});
    sprite_index = model.sprite_index;
    image_index = model.image_index;
    depth = model.depth;
    alpha = model.alpha;
}

void VellipSprite::snore_if_asleep() {
    // Rearmed even while he is awake, or the snoring could not start later.
    snore_timer.arm(Snorer::period);
    if (shows(spr_panic_sleep)) snorer.breathe_out(*this);
}

void VellipSprite::scrape_wall() {
    scrape_timer.arm(18);
    const Tovrik* tovrik = hero();
    const bool on_left = shows(spr_panic_wall_left);
    if (!tovrik || tovrik->vspeed <= 0 || !(on_left || shows(spr_panic_wall_right))) return;

    const Vec2 claw{static_cast<double>(on_left ? bbox_left() : bbox_right()),
                    static_cast<double>(bbox_top())};
    // The dirt flies up and away from the wall: clinging on the left, it goes right.
    puff(spr_puff_dirt, claw, {toward(left_if(!on_left), 16), -32}, 0, {18, Ease::out_quad});
}

} // namespace sorvane
