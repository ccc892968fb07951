/*
 * Keeps the hero's in_bubble flag and the overlay actor in step. The overlay watches for rock,
 * crates and breakers, but it does not remove itself directly: it asks the hero to pop, and he
 * calls burst on it.
 */
#include "core/hero/bubble_overlay.h"

#include "art/core/effects.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"

namespace sorvane {

BubbleOverlay::BubbleOverlay() : Actor(spr_bubble_overlay) {}

void BubbleOverlay::step() {
    const Box mine = box();
    if (solid(mine.right, mine.top - 1) || solid(mine.left, mine.top)) drop_hero();
}

void BubbleOverlay::contacts() {
    if (touching<Crate>() || touching<BubbleBreaker>() || meets_at<Wall>(position(), Wall::closed))
        drop_hero();
}

void BubbleOverlay::drop_hero() const {
    if (Tovrik* tovrik = hero()) tovrik->pop_bubble();
}

void BubbleOverlay::burst() {
    constexpr int droplets = 5;
    // Droplets start at least 10 short of the right and bottom edges.
    const Vec2 room = sprite_size() - Vec2{10, 10};
    for (int droplet = 0; droplet < droplets; ++droplet) {
        const Vec2 within{looks_random().real(0, room.x), looks_random().real(0, room.y)};
        create_named("bubble", position() + within, depth);
    }
    remove();
}

bool Tovrik::enter_bubble() {
    // Refusing a second entry keeps him to one overlay at a time.
    if (in_bubble || dead) return false;
    in_bubble = true;
    can_double_jump = true;
    create<BubbleOverlay>(position(), depth - 1).surround(*this);
    play(snd_bounce);
    return true;
}

void Tovrik::pop_bubble() {
    if (!in_bubble) return;
    // Cleared first, so a second call, as when step and contacts both find an obstacle, returns
    // early and the pop sounds once.
    in_bubble = false;
    if (auto* bubble = first<BubbleOverlay>()) bubble->burst();
    play(snd_pop);
}

} // namespace sorvane
