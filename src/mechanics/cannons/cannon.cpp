/*
 * Fires balls from cannons whose look, direction and offsets come from a table row picked by type.
 * An ordinary cannon runs on `shot_timer`, which each shot arms again, while a waiting one stays
 * idle until `fire_cannon` is called. A boss cannon arms `withdraw_timer` instead, slides into its
 * wall and may bring the opposite side out. The `hide` flags are how the two sides tell whose turn
 * it is.
 */
#include "mechanics/cannons/cannon.h"

#include <algorithm>
#include <span>

#include "art/core/effects.h"
#include "art/mechanics/cannons.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "mechanics/cannons/cannon_ball.h"
#include "mechanics/dust.h"

namespace sorvane {

// Both start points are offsets from the cannon's position, and `way` is the unit vector that its
// balls carry with them.
struct CannonDesign {
    std::string_view name;
    const Sprite& idle;
    const Sprite& shooting;
    const Sprite& ball;
    Vec2 way;
    Vec2 ball_start;
    Vec2 smoke_start;
    Vec2 smoke_travel;
    std::span<const int> unhurried_levels; // where hard mode leaves its rhythm alone
};

namespace {

constexpr int unhurried_right[] = {17, 28, 36, 37, 44};
constexpr int unhurried_others[] = {18, 36, 39};

// In the order of Cannon::Type. The up cannon smokes from its breech.
// clang-format off
constexpr CannonDesign designs[] = {
    {"cannon_left", spr_cannon_left, spr_cannon_left_shoot, spr_cannon_ball_right,
     {1, 0}, {32, 32}, {64, 24}, {32, 0}, unhurried_others},
    {"cannon_right", spr_cannon_right, spr_cannon_right_shoot, spr_cannon_ball_left,
     {-1, 0}, {32, 32}, {-16, 24}, {-32, 0}, unhurried_right},
    {"cannon_up", spr_cannon_up, spr_cannon_up_shoot, spr_cannon_ball_up,
     {0, -1}, {32, 16}, {24, 64}, {0, 32}, unhurried_others},
    {"cannon_down", spr_cannon_down, spr_cannon_down_shoot, spr_cannon_ball_down,
     {0, 1}, {32, 32}, {24, 64}, {0, 32}, unhurried_others},
};
// clang-format on

constexpr double hard_mode_factor = 0.75;
constexpr double frames_until_withdrawal = 24;
constexpr double withdrawal_frames = 24;

// Up and down cannons count as standing at the left wall, so hiding shifts them sideways too.
Side wall_of(Cannon::Type type) {
    return left_if(type != Cannon::Type::right);
}

} // namespace

const PlainKind broken_cannon{"broken_cannon", spr_broken_cannon};

Cannon::Cannon(Type which) : type(which) {
    // `type` must be set before this, since `design` uses it as the index into the table.
    name = design().name;
    show(design().idle);
}

const CannonDesign& Cannon::design() const {
    return designs[static_cast<std::size_t>(type)];
}

void Cannon::tunables(Tunables& list) {
    list.add("delay", delay);
    list.add("frequency", frequency);
    list.add("cannonball_speed", cannonball_speed);
    list.add("hide", hide);
    list.add("boss_cannon", boss_cannon);
    list.add("boss_cannon_number", boss_cannon_number);
    list.add("wait_for_trigger", wait_for_trigger);
    if (type != Type::right) list.add("break_cannon", break_cannon);
}

void Cannon::on_create() {
    if (!boss_cannon && !wait_for_trigger) shot_timer.arm(room_delay(delay));
    if (hide) x += toward(wall_of(type), withdrawal);
    // The default of 2 becomes 1.5 unless the level is listed for this type: level 17 leaves a
    // right cannon at 2 but speeds up the others.
    if (game().hard_mode && std::ranges::count(design().unhurried_levels, level_number()) == 0)
        frequency *= hard_mode_factor;
    if (break_cannon && game().possum_mode) {
        create<Ornament>(position(), depth, broken_cannon);
        remove();
    }
}

void Cannon::run_timers() {
    if (due(withdraw_timer)) withdraw();
    if (due(shot_timer)) fire_cannon();
}

void Cannon::step() {
    if (on_last_frame()) switch_to(design().idle);
}

void Cannon::fire_cannon() {
    // Clearing this keeps a later `CannonStart` from firing the cannon again out of its rhythm.
    wait_for_trigger = false;
    replay(design().shooting);
    if (on_screen()) blow_smoke();
    // The ball is made even off screen; only the smoke, sound and shake are left out there.
    create<CannonBall>(position() + design().ball_start, depth + 1, design().ball, design().way)
        .set_velocity(design().way * units(cannonball_speed));

    if (boss_cannon)
        withdraw_timer.arm(frames_until_withdrawal);
    else
        shot_timer.arm(seconds(frequency));
}

void Cannon::blow_smoke() {
    play(snd_cannon);
    shake_camera(0.8);
    puff_fan(*this, spr_puff_smoke, position() + design().smoke_start, design().smoke_travel, depth + 1);
}

void Cannon::slide_in(double distance, double frames) {
    tween(Property::x, x + toward(wall_of(type), distance), {frames, Ease::in_out_quad});
}

// The two sides take turns. The first cannon of the other side speaks for all of them.
void Cannon::withdraw() {
    hide = true;
    slide_in(withdrawal, withdrawal_frames);

    const Type other_side = type == Type::right ? Type::left : Type::right;
    // Once the first cannon opposite is found hidden, the flag stays true and the rest of that
    // side slides out with it. This also makes the exchange happen once: when a second cannon of
    // this side withdraws, the first one opposite has `hide` false again, so the loop returns
    // before anything is moved twice.
    bool first_is_hidden = false;
    for (Cannon& other : all<Cannon>()) {
        if (other.type != other_side) continue;
        first_is_hidden = first_is_hidden || other.hide;
        if (!first_is_hidden) return;
        other.hide = false;
        other.slide_in(-withdrawal, withdrawal_frames);
    }
}

bool Cannon::overlaps_one_firing(const Box& area, Vec2 way, const Actor& asker) {
    // Exact comparison is enough, because a ball fired by a cannon holds a copy of its design's
    // `way`.
    const auto fires_that_way = [&](const Cannon& cannon) { return cannon.design().way == way; };
    return asker.world().overlapping<Cannon>(area, &asker, fires_that_way) != nullptr;
}

void CannonStart::contacts() {
    const auto* tovrik = done ? nullptr : touching<Tovrik>();
    // Touching it without riding leaves `done` false, so it can still start the cannons later.
    if (!tovrik || !tovrik->riding) return;
    done = true;
    for (Cannon& cannon : all<Cannon>()) {
        const bool sideways = cannon.type == Cannon::Type::left || cannon.type == Cannon::Type::right;
        if (sideways && cannon.wait_for_trigger) cannon.fire_cannon();
    }
}

} // namespace sorvane
