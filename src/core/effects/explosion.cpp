/*
 * Plays a blast and its orbs, each of which turns to smoke by the same helper. The blast creates
 * its orbs once, in on_create; after that they run on their own, and each ends when its own
 * picture does.
 */
#include "core/effects/explosion.h"

#include "art/core/effects.h"
#include "core/effects/puff.h"

namespace sorvane {
namespace {

void end_in_smoke(Actor& blast) {
    constexpr int clouds = 6;
    constexpr int scatter = 32;
    // Called on every step, so it must do nothing until the last frame.
    if (!blast.on_last_frame()) return;

    const auto stray = [&] { return static_cast<double>(blast.looks_random().integer(-scatter, scatter)); };
    for (int cloud = 0; cloud < clouds; ++cloud) {
        // Puffs are placed by their corner, hence the half size taken off.
        blast.puff(spr_puff_smoke, blast.centre() + Vec2{stray(), stray()} - Puff::half_size, {},
                   blast.depth);
    }
    blast.remove();
}

} // namespace

Explosion::Explosion(Size blast)
    : Hazard(blast == Size::full ? spr_explosion : spr_explosion_small),
      name(blast == Size::full ? "explosion" : "explosion_small"), size(blast) {}

void Explosion::on_create() {
    const double reach = size == Size::full ? 96 : 32;
    for (const Vec2 way : {Vec2{0, -1}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{1, 0}}) {
        auto& orb = create<ExplosionOrb>(centre(), 0);
        // Created with its corner at the centre, the orb is shifted by half its own size.
        orb.place_at(centre() - orb.sprite_size() / 2);
        orb.move_by(way * reach, {36, Ease::out_back});
    }
}

void Explosion::step() {
    end_in_smoke(*this);
}

ExplosionOrb::ExplosionOrb() : Actor(spr_explosion_orb) {}

void ExplosionOrb::step() {
    end_in_smoke(*this);
}

} // namespace sorvane
