/*
 * Sends a rocket up from a floor hatch when the hatch is set off, and blows it up on what it
 * meets. The hatch decides whether a launch may happen; after that the rocket looks after itself,
 * climbing at one speed, trailing smoke and removing itself.
 */
#include "bosses/older/boss10/fish_rocket.h"

#include "art/bosses/older/boss10_rockets.h"
#include "art/core/effects.h"
#include "baked/sounds.h"
#include "bosses/older/boss10/boss10.h"
#include "core/effects/explosion.h"
#include "core/effects/puff.h"
#include "core/hero/tovrik.h"
#include "mechanics/markers.h"

namespace sorvane {
namespace {

constexpr double climb_speed = units(20);
constexpr double smoke_period = 6;
constexpr double smoke_speed = units(10);
constexpr double busy_frames = 30;
constexpr double steam_delay = 6;

} // namespace

FishRocket::FishRocket() : Actor(spr_fish_rocket) {}

void FishRocket::on_create() {
    vspeed = -climb_speed;
    smoke_timer.arm(smoke_period);
}

void FishRocket::run_timers() {
    // The timer has to be armed again after each puff, or the trail would stop at the first one.
    if (!due(smoke_timer)) return;
    smoke_timer.arm(smoke_period);
    const Vec2 tail{centre().x, y + sprite_height()};
    puff(spr_puff_smoke2, tail - Puff::half_size, {}, depth + 1).vspeed = -smoke_speed;
}

void FishRocket::contacts() {
    // Tested first, so a rocket that has missed everything goes without explosion, sound or shake.
    if (far_outside_room()) return remove();
    if (!touching<RocketStop>() && !touching<Boss10>() && !touching<Tovrik>()) return;
    create<Explosion>(centre() - Explosion::half_size, depth);
    play(snd_explode);
    shake_camera(1);
    remove();
}

FishRocketHatch::FishRocketHatch() : Actor(spr_fish_rocket_hatch) {}

int FishRocketHatch::boss_number() const {
    return Boss10::number;
}

void FishRocketHatch::run_timers() {
    due(busy_timer);
    if (due(steam_timer)) play(snd_machine_steam);
}

void FishRocketHatch::launch_fish_rocket() {
    // A press during the 30 busy frames is dropped, not saved up for later.
    if (busy_timer.armed()) return;
    busy_timer.arm(busy_frames);
    play(snd_reload);
    steam_timer.arm(steam_delay);
    create<FishRocket>({centre().x - spr_fish_rocket.width / 2.0, y});
}

} // namespace sorvane
