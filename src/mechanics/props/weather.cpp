/*
 * Leaves and flakes get their fall when they are created, and timers then bend their way sideways.
 * A leaf arms its timers again and so keeps changing, while a flake's fires once. A leaf is
 * removed below the view, a flake outside the room.
 */
#include "mechanics/props/weather.h"

#include "art/mechanics/props.h"
#include "art/mechanics/space.h"
#include "mechanics/debris.h"
#include "scenery/older/snowfall.h"

namespace sorvane {
namespace {

constexpr double drift_period = 6;
constexpr double drift_gain = units(0.05);
constexpr double drift_limit = units(2);
constexpr double turn_period = 48;

} // namespace

Leaf::Leaf() : Actor(spr_leaf) {}

void Leaf::on_create() {
    vspeed = units(looks_random().integer(4, 9));
    drift = left_if(looks_random().one_in(2));
    drift_timer.arm(drift_period);
    turn_timer.arm(turn_period);
}

void Leaf::run_timers() {
    if (due(drift_timer)) {
        drift_timer.arm(drift_period);
        // The speed is measured toward the drift side, so after a turn it counts as negative, and
        // the leaf slows before it swings over. From rest to the limit takes about 40 gains, or
        // 240 frames.
        if (toward(drift, hspeed) < drift_limit) hspeed += toward(drift, drift_gain);
        if (below_view(*this)) remove();
    }
    if (due(turn_timer)) {
        turn_timer.arm(turn_period);
        if (looks_random().one_in(3)) drift = opposite(drift);
    }
}

void LeafGenerator::spawn() {
    constexpr double breeze = 0.4 * 0.174;
    if (!looks_random().one_in(3)) return;
    create<Leaf>(position(), depth).set_velocity({6 * breeze, looks_random().integer(8, 12) * breeze});
}

SnowFlake::SnowFlake() : Actor(spr_snow_flake) {}

void SnowFlake::on_create() {
    vspeed = units(3.2);
    if (looks_random().one_in(2)) show(spr_snow_flake2);
    wind_timer.arm(60);
}

// Only a snow stage has a wind.
void SnowFlake::run_timers() {
    const Snowfall* weather = due(wind_timer) ? first<Snowfall>() : nullptr;
    // The factors leave between 0.32 and 0.4 of snow_speed.
    if (weather) hspeed = weather->snow_speed * looks_random().integer(8, 10) / 10.0 * 0.4;
}

void SnowFlake::step() {
    const bool beside_room = bbox_right() < 0 || x > world().room_width();
    // Above the top edge a flake beside the room is kept, since it may still be blown in.
    if (y > world().room_height() || (beside_room && y > 0)) remove();
}

SpacePlanets::SpacePlanets() : Actor(spr_space_planets) {}

} // namespace sorvane
