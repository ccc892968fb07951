/*
 * Gives floor and wall spikes a shared warning before they strike. thrust_spikes rattles, steams
 * and arms thrust_timer; when that runs out, the base run_timers calls thrust(). Both derived
 * run_timers must therefore keep calling the base, or the warning would never end in a stroke.
 * Floor spikes leave their motion to ram, while wall spikes use two tweens.
 */
#include "bosses/older/boss_spikes.h"

#include "art/bosses/older/boss_spikes.h"
#include "art/core/effects.h"
#include "baked/sounds.h"
#include "core/effects/puff.h"

namespace sorvane {
namespace {

constexpr double vent_depth = 56; // from the edge that the spikes come out of
constexpr double left_vent_depth = 68;
constexpr double steam_reach = 32;

constexpr double floor_reach = 64;
constexpr double frames_up = 24;

constexpr double wall_reach = 48;
constexpr Motion poke{12, Ease::out_bounce};
constexpr Motion withdrawal{6, Ease::linear, 60};
constexpr double frames_until_ready = 24; // from the start of the withdrawal

} // namespace

void BossSpikes::thrust_spikes() {
    if (thrust_timer.armed() || thrusting()) return;
    show(design->rattling);
    let_off_steam();
    play(snd_machine_steam);
    thrust_timer.arm(design->warning);
}

void BossSpikes::run_timers() {
    if (!due(thrust_timer)) return;
    play(snd_machine_move);
    show(design->still);
    thrust();
}

const BossSpikes::Design FloorSpikes::in_floor{spr_boss4_spikes, spr_boss4_spikes_shake, seconds(0.3)};

FloorSpikes::FloorSpikes() : BossSpikes(in_floor), ram(-floor_reach, frames_up) {}

void FloorSpikes::run_timers() {
    ram.run_timers(*this);
    BossSpikes::run_timers();
}

void FloorSpikes::step() {
    if (!ram.step(*this)) return;
    shake_camera(0.8);
    play(snd_big_thud);
}

void FloorSpikes::let_off_steam() {
    // A way of 0 steams straight up from the middle; -1 and 1 sit on the side edges and blow
    // outward, so 1 gives a drift of (32, -32).
    for (const double way : {0, -1, 1}) {
        const Vec2 vent{centre().x + way * sprite_width() / 2 - Puff::half_size.x, y + vent_depth};
        puff(spr_puff, vent, {way * steam_reach, -steam_reach});
    }
}

const BossSpikes::Design WallSpikes::in_left_wall{spr_boss5_spike_left, spr_boss5_spike_left_shake,
                                                  seconds(0.8)};
const BossSpikes::Design WallSpikes::in_right_wall{spr_boss5_spike_right, spr_boss5_spike_right_shake,
                                                   seconds(0.8)};

WallSpikes::WallSpikes(Side side)
    : BossSpikes(side == Side::left ? in_left_wall : in_right_wall),
      name(side == Side::left ? "boss5_spike_left" : "boss5_spike_right"), wall(side) {}

void WallSpikes::run_timers() {
    due(busy_timer);
    BossSpikes::run_timers();
}

void WallSpikes::thrust() {
    // Subtracting moves it away from its wall: on the left toward() gives -48, so x grows by 48.
    // Both calls count on x not having moved yet, which makes the second target the resting place.
    tween(Property::x, x - toward(wall, wall_reach), poke);
    tween(Property::x, x, withdrawal);
    // 60 + 24 = 84 frames, 18 more than the withdrawal needs to finish at 66.
    busy_timer.arm(withdrawal.delay + frames_until_ready);
}

void WallSpikes::set_off(int number) {
    // The first spike found on this wall speaks for the whole wall: its button_number decides,
    // even for a spike that holds another number, and the loop ends there.
    for (const WallSpikes& leader : all<WallSpikes>()) {
        if (leader.wall != wall) continue;
        if (leader.button_number == number) thrust_spikes();
        return;
    }
}

void WallSpikes::let_off_steam() {
    const double vent_x = wall == Side::left ? x + sprite_width() - left_vent_depth : x + vent_depth;
    puff_fountain(spr_puff, {vent_x, centre().y - Puff::half_size.y});
}

} // namespace sorvane
