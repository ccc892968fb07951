/*
 * Turns a barrel and keeps its sensor, light and arrow fixed to it while `OnPath` moves it along a
 * route. The angle changes in `step` or by tweens, and `end_step` then copies place and angle to
 * the parts. Taking the hero may flip the barrel; `recoil` starts a timer, after which
 * `spring_back` returns it to rest.
 */
#include "movers/rides/barrel_cannon.h"

#include "art/movers/rides.h"

namespace sorvane {
namespace {

constexpr Motion flip{12, Ease::in_out_cubic};
constexpr Motion swing{24, Ease::in_out_cubic};

} // namespace

const PlainKind BarrelCannon::light{"barrel_cannon_light", spr_barrel_cannon_light};
const PlainKind BarrelCannon::arrow{"barrel_cannon_arrow", spr_barrel_cannon_arrow};

CannonSensor::CannonSensor() : BarrelSensor(spr_cannon_sensor) {}

BarrelCannon::BarrelCannon() : OnPath(spr_barrel_cannon, path_rules::barrel) {
    // Set before `tunables` can be called, so it is a default that the "ease" tunable can replace.
    path.ease = true;
}

void BarrelCannon::tunables(Tunables& list) {
    OnPath::tunables(list);
    list.add("starting_angle", starting_angle);
    list.add("turn_speed", turn_speed);
    list.add("flip_on_enter", flip_on_enter);
    list.add("flip_distance", flip_distance);
    list.add("p_rotate", p_rotate);
    list.add("p_rotate_delay", p_rotate_delay);
    list.add("p_rotate_angle", p_rotate_angle);
}

void BarrelCannon::on_create() {
    OnPath::on_create();
    // Angles here run against `starting_angle`: a start of 90 clockwise rests at -90. A barrel
    // with a turn speed is not set to its resting angle.
    if (turn_speed == 0) angle = resting_angle();
    if (p_rotate) notch_timer.arm(seconds(p_rotate_delay));

    auto& sensor = create<CannonSensor>(position(), depth);
    sensor.cannon = *this;
    parts = {sensor, create<Ornament>(position(), depth - 1, light),
             create<Ornament>(position(), depth - 2, arrow)};
}

void BarrelCannon::run_timers() {
    if (due(spring_back_timer)) spring_back();
    OnPath::run_timers();
    if (due(notch_timer)) turn_a_notch();
}

void BarrelCannon::step() {
    if (can_turn) angle += turning(turn_speed);
}

void BarrelCannon::end_step() {
    // A part that is gone yields null and is skipped.
    for (const Ref<Actor> ref : parts) {
        if (Actor* part = get(ref)) {
            part->place_at(position());
            part->angle = angle;
        }
    }
}

void BarrelCannon::take_hero() {
    path.start_path();
    if (flip_on_enter) tween(Property::angle, angle - flip_distance, flip);
}

void BarrelCannon::recoil() {
    can_turn = true;
    // The spring back waits out as many frames as the squash lasts.
    spring_back_timer.arm(squash.frames);
}

void BarrelCannon::turn_a_notch() {
    // The target counts from the angle at this moment, so a delay shorter than the swing's 24
    // frames would build on an unfinished turn.
    tween(Property::angle, angle + p_rotate_angle, swing);
    notch_timer.arm(seconds(p_rotate_delay));
}

void BarrelCannon::spring_back() {
    // With a start of 45 and a flip of 180, the barrel rests at -45, stands at -225 after the
    // flip, and swings from -405 back to -45.
    scale(squashed, relaxed, squash);
    // It swings back from a whole flip further on, which gives the recoil its kick.
    if (flip_on_enter) tween(Property::angle, angle - flip_distance, resting_angle(), swing);
}

} // namespace sorvane
