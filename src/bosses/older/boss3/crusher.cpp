#include "bosses/older/boss3/crusher.h"

#include "art/bosses/older/crusher.h"
#include "art/core/effects.h"
#include "baked/sounds.h"
#include "bosses/older/boss3/boss3.h"
#include "bosses/walking_boss.h"

namespace sorvane {
namespace {

constexpr double drop = 224;
constexpr double fall_limit = 48;
constexpr double height_on_boss = 128; // from his y up to its own
constexpr double lying_frames = 120;
constexpr Motion rising{18, Ease::in_out_quad};
constexpr double frames_until_ready = 19.2;
constexpr Vec2 pole_offset{-29, -254}; // from the middle of its top

} // namespace

const PlainKind boss3_pole{"boss3_pole", spr_boss3_pole};
const PlainKind boss3_crusher_hurt{"boss3_crusher_hurt", spr_boss3_crusher_hurt, false};

Boss3Crusher::Boss3Crusher() : Actor(spr_boss3_crusher) {}

void Boss3Crusher::on_create() {
    origin_y = y;
    pole = create<Ornament>(Vec2{centre().x, y} + pole_offset, depth + 1, boss3_pole);
    hurt_area = create<Plain<Hazard>>(position(), depth, boss3_crusher_hurt);
}

void Boss3Crusher::drop_crusher() {
    if (go) return;
    go = true;
    falling = true;
    play(snd_break);
}

void Boss3Crusher::run_timers() {
    if (due(rest_timer)) go = false;
    if (due(rise_timer)) rise();
}

void Boss3Crusher::step() {
    if (!falling) return;
    fall(standard_gravity, fall_limit);
    if (y < origin_y + drop) return;

    stop_at(origin_y + drop);
    play(snd_big_thud);
    raise_landing_dust(*this, spr_puff);
    rise_timer.arm(lying_frames);
}

void Boss3Crusher::contacts() {
    const Boss3* boss = falling ? touching<Boss3>() : nullptr;
    if (!boss) return;
    stop_at(boss->y - height_on_boss);
    rise();
}

void Boss3Crusher::end_step() {
    if (Actor* shaft = get(pole)) shaft->y = y + pole_offset.y;
    if (Actor* spikes = get(hurt_area)) spikes->place_at(position());
}

void Boss3Crusher::stop_at(double height) {
    falling = false;
    vspeed = 0;
    y = height;
    shake_camera(0.8);
}

void Boss3Crusher::rise() {
    tween(Property::y, origin_y, rising);
    rest_timer.arm(frames_until_ready);
}

} // namespace sorvane
