/*
 * Drops a spiked weight when its button is pressed and brings it back up, leaving the motion to
 * `ram`. The weight itself is no hazard: a separate Hazard, hurt_area, does the harm, and
 * end_step() carries it and the pole along.
 */
#include "bosses/older/boss3/crusher.h"

#include "art/bosses/older/crusher.h"
#include "baked/sounds.h"
#include "bosses/landing.h"
#include "bosses/older/boss3/boss3.h"

namespace sorvane {
namespace {

constexpr double drop = 224;
constexpr double height_on_boss = 128; // from his y up to its own
constexpr double lying_frames = 120;
constexpr Vec2 pole_offset{-29, -254}; // from the middle of its top

} // namespace

const PlainKind boss3_pole{"boss3_pole", spr_boss3_pole};
const PlainKind boss3_crusher_hurt{"boss3_crusher_hurt", spr_boss3_crusher_hurt, false};

Boss3Crusher::Boss3Crusher() : Actor(spr_boss3_crusher), ram(drop, lying_frames) {}

void Boss3Crusher::on_create() {
    ram.set_down(*this);
    pole = create<Ornament>(Vec2{centre().x, y} + pole_offset, depth + 1, boss3_pole);
    hurt_area = create<Plain<Hazard>>(position(), depth, boss3_crusher_hurt);
}

void Boss3Crusher::drop_crusher() {
    // A press while the weight is still falling, lying or rising does nothing.
    if (!ram.at_rest()) return;
    ram.launch();
    play(snd_break);
}

void Boss3Crusher::step() {
    if (ram.step(*this)) thud(*this, 0.8);
}

void Boss3Crusher::contacts() {
    // Contact counts on the way down alone. With the boss at y 500, the weight rebounds from 500 -
    // 128 = 372.
    if (const Boss3* boss = ram.driving() ? touching<Boss3>() : nullptr)
        ram.rebound(*this, boss->y - height_on_boss);
}

void Boss3Crusher::end_step() {
    // The travel is vertical, so the pole's x never needs mending.
    if (Actor* shaft = get(pole)) shaft->y = y + pole_offset.y;
    if (Actor* spikes = get(hurt_area)) spikes->place_at(position());
}

} // namespace sorvane
