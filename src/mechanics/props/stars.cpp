/*
 * A star goes when it is already held or when the hero takes it, and sparkles slow to a halt, fade
 * and remove themselves.
 */
#include "mechanics/props/stars.h"

#include <algorithm>

#include "art/core/effects.h"
#include "art/mechanics/stars.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "core/transitions/overlays.h"

namespace sorvane {
namespace {

constexpr int sparkle_depth = -8;
constexpr double sparkle_frames = 42;
constexpr double sparkle_drag = 0.4;

} // namespace

CollectableStar::CollectableStar() : Prize(spr_collectable_star) {}

void CollectableStar::on_create() {
    hover.start_in();
    const bool held = std::ranges::count(game().stars_list, level_number()) > 0;
    // In timer mode a star can be taken even when it is already on the list.
    if (held && !game().timer_mode) remove();
}

void CollectableStar::contacts() {
    Tovrik* tovrik = hero_in_play();
    if (!tovrik || !overlaps(*tovrik)) return;
    tovrik->star_collected = true;
    rumble(Rumble::star);
    play(snd_star_get);
    create<WhiteFlash>(position(), layer::front_top);
    puff_burst(spr_puff_star, centre(), 32);
    remove();
}

Sparkle::Sparkle() : Actor(spr_star) {}

void Sparkle::on_create() {
    depth = sparkle_depth;
    fade_timer.arm(sparkle_frames);
}

void Sparkle::run_timers() {
    if (due(fade_timer)) replay(spr_star_fade);
}

void Sparkle::step() {
    const double speed = length_of(velocity());
    // The drag takes 0.4 off the speed and keeps the direction: 1 becomes 0.6, then 0.2, then
    // nothing. The test also keeps a sparkle at rest from dividing by zero.
    set_velocity(speed > sparkle_drag ? velocity() * (1 - sparkle_drag / speed) : Vec2{});
    if (shows(spr_star_fade) && on_last_frame()) remove();
}

} // namespace sorvane
