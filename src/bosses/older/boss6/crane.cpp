/*
 * Runs a fetch, carry and drop cycle between two track ends, and the barrel that falls from it.
 * drop_barrel stops the crane and starts the refill wait; fetch_barrel then lowers a new barrel
 * from above the view, and travel_timer sets the crane moving again. The barrel is an actor of its
 * own, and the crane writes its x until release. A zero hspeed doubles as the sign that no drop
 * may happen.
 */
#include "bosses/older/boss6/crane.h"

#include "art/bosses/older/boss6_crane.h"
#include "bosses/blast.h"
#include "bosses/older/boss6/boss6.h"
#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

constexpr double spent_below = 900; // the room y at which a barrel that has missed goes off
constexpr double fuse_frames = 6;

constexpr double move_speed = units(9);
constexpr double claw_drop = 92;
constexpr double supply_height = 64; // above the view
constexpr Motion lowering{18, Ease::in_out_quad};
constexpr double grip_delay = 17.4;
constexpr double fetch_frames = 24;
constexpr double refill_delay = 120;
constexpr Motion leaving{60, Ease::in_out_quad};

} // namespace

Boss6Barrel::Boss6Barrel() : Actor(spr_boss6_barrel) {}

void Boss6Barrel::run_timers() {
    if (due(fuse_timer)) blow_up(*this);
}

void Boss6Barrel::step() {
    if (y > spent_below) detonate_barrel();
    if (can_fall) fall();
}

void Boss6Barrel::contacts() {
    if (touching<Tovrik>() || touching<Boss6>()) detonate_barrel();
}

void Boss6Barrel::detonate_barrel() {
    // A carried barrel and one already burning both have can_fall false, so contact does nothing
    // to either.
    if (!can_fall) return;
    can_fall = false;
    vspeed = 0;
    flash_white = true;
    fuse_timer.arm(fuse_frames);
}

Boss6Crane::Boss6Crane() : Actor(spr_boss6_crane_open) {}

int Boss6Crane::boss_number() const {
    return Boss6::number;
}

void Boss6Crane::on_create() {
    left_margin = track_end(*this, Side::left);
    right_margin = track_end(*this, Side::right);
}

void Boss6Crane::run_timers() {
    if (due(gone_timer)) remove();
    if (due(travel_timer)) travel(heading);
    if (due(grip_timer)) show(spr_boss6_crane_closed);
    if (due(fetch_timer)) fetch_barrel();
}

void Boss6Crane::step() {
    const double margin = heading == Side::left ? left_margin : right_margin;
    // toward() flips the sign for the left: with the margin at 100, x = 110 gives -10 and rolls
    // on, while x = 95 gives 5, snaps to 100 and turns back.
    if (is_zero(hspeed) || toward(heading, x - margin) <= 0) return;
    x = margin;
    travel(opposite(heading));
}

void Boss6Crane::end_step() {
    if (Boss6Barrel* load = get(barrel)) load->x = claw_x();
}

void Boss6Crane::travel(Side way) {
    heading = way;
    hspeed = toward(way, move_speed);
}

double Boss6Crane::claw_x() const {
    return centre().x - spr_boss6_barrel.width / 2.0;
}

void Boss6Crane::fetch_barrel() {
    auto& load = create<Boss6Barrel>({claw_x(), view_corner().y - supply_height}, depth - 1);
    load.tween(Property::y, y + claw_drop, lowering);
    barrel = load;
    grip_timer.arm(grip_delay);
    travel_timer.arm(fetch_frames);
}

// It lets go only while it travels: not during a fetch, nor on its way out.
void Boss6Crane::drop_barrel() {
    Boss6Barrel* load = get(barrel);
    if (!load || is_zero(hspeed)) return;
    show(spr_boss6_crane_open);
    hspeed = 0;
    load->release_barrel();
    barrel = {};
    fetch_timer.arm(refill_delay);
}

void Boss6Crane::lift_away() {
    // With hspeed at zero a button cannot drop the load, and cancelling both timers keeps a new
    // barrel or a restart from spoiling the exit.
    hspeed = 0;
    fetch_timer.cancel();
    travel_timer.cancel();
    tween(Property::y, y - view_size().y, leaving);
    if (Boss6Barrel* load = get(barrel)) load->tween(Property::y, load->y - view_size().y, leaving);
    gone_timer.arm(leaving.frames);
}

} // namespace sorvane
