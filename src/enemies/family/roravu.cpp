/*
 * Carries the hero on a mount that gives under bounces, and lets one such mount hold a
 * conversation first. The talk moves through stages: step notices the hero, a timer in run_timers
 * makes her ready, and step then opens the dialog or skips it. Both ways end in a short timer that
 * marks the dialog as read for the game. When the ride is over or goes wrong, the mount replaces
 * itself with another actor and removes itself.
 */
#include "enemies/family/roravu.h"

#include "art/enemies/roravu.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "mechanics/pads/body_bounce.h"
#include "mechanics/switches/timer_block.h"

namespace sorvane {
namespace {

constexpr SpritePair standing{spr_roravu_left, spr_roravu_right};
constexpr Vec2 plump{1, 1};
constexpr Vec2 squashed{1.2, 0.8};
constexpr Motion squashing{6, Ease::in_out_quad};
constexpr double talking_height = 64; // above or below her feet

} // namespace

InArrow::InArrow() : Actor(spr_in_arrow) {}

// The release is armed for the same 6 frames as the squashing, so the swelling back starts from
// the fully squashed shape.
void Squash::start(Actor& owner) {
    owner.scale(plump, squashed, squashing);
    release_timer.arm(squashing.frames);
}

void Squash::run(Actor& owner) {
    if (owner.due(release_timer)) owner.scale(squashed, plump, {18, Ease::out_bounce});
}

// Positive vspeed is downward, so a hero rising through the body is left alone. The squash starts
// after a successful bounce, which means springing() still tells of the previous one when it is
// passed on.
bool Squash::bounce_falling_hero(Actor& owner, const Sound& sound) {
    Tovrik* tovrik = owner.touching<Tovrik>();
    if (!tovrik || tovrik->vspeed <= 0 || !bounce_off_body(*tovrik, springing(), sound)) return false;
    start(owner);
    return true;
}

void Steed::on_create() {
    in_arrow = create<InArrow>({x - 20, y - sprite_height() - 10}, depth);
}

void Steed::run_timers() {
    if (due(seat_timer) && hero()) seat(*hero());
    squash.run(*this);
}

// Her own contacts are tested for hazards just while he rides her; the arrow goes at the first
// overlap, riding or not.
void Steed::contacts() {
    Tovrik* tovrik = hero();
    if (!tovrik) return;
    if (overlaps(*tovrik)) discard(in_arrow);
    if (const Hazard* hazard = tovrik->rides(*this) ? touching<Hazard>() : nullptr) tovrik->die_of(*hazard);
}

void Steed::seat(Tovrik& rider) {
    rider.sit_on(*this, rider.poses().s_riding.right);
}

void Steed::face(Side side) {
    show(standing[side]);
}

// The sprite is the record of her direction, with no field beside it. A picture other than the
// left one counts as right.
Side Steed::facing() const {
    return left_if(shows(standing.left));
}

void Steed::stay_behind() {
    create<RoravuDone>(position(), depth, facing());
    remove();
}

void Steed::perish() {
    create<RoravuDead>({x - sprite_width() / 2, y - sprite_height()}, layer::camera_bounds);
    remove();
}

Roravu::Roravu() : Steed(standing.right) {}

void Roravu::tunables(Tunables& list) {
    lines.tunables(list);
    list.add("talk", talk);
    list.add("start_left", start_left);
}

void Roravu::on_create() {
    Steed::on_create();
    face(left_if(start_left));
}

// The flag is set 12 frames after the talk ends or is skipped, and step reads it to skip the talk
// from then on.
void Roravu::run_timers() {
    Steed::run_timers();
    if (due(notice_timer)) stage = Stage::ready_to_talk;
    if (due(read_timer)) game().roravu_dialog_read = true;
}

void Roravu::step() {
    const Tovrik* tovrik = hero_in_play();
    const bool he_stands = tovrik && tovrik->on_ground;

    // Height alone counts: with her feet at 150 and his at 100 the gap is 50 and she notices him,
    // but a gap of exactly 64 is too much.
    if (stage == Stage::waiting && he_stands && magnitude(tovrik->y - y) < talking_height) {
        stage = Stage::noticed;
        notice_timer.arm(6);
    }
    if (stage != Stage::ready_to_talk) return;

    // Skipping needs no hero on the ground, but the dialog does. If he has jumped since she
    // noticed him, the stage stays at ready_to_talk until he stands again.
    if (game().roravu_dialog_read || game().possum_mode || !talk) {
        stage = Stage::done;
        end_talk();
    } else if (he_stands) {
        stage = Stage::done;
        lines.open(*this, speakers::roravu);
    }
}

// She is far wider than he is, and would die of brushing against a timer block that has closed.
void Roravu::seat_hero_in(double frames) {
    // The seating waits for its timer, while the kill zones go at once.
    Steed::seat_hero_in(frames);
    for (TimerBlockKill& kill : all<TimerBlockKill>()) kill.remove();
}

RoravuDone::RoravuDone(Side facing) : Actor(standing[facing]) {}

void RoravuDone::step() {
    squash.bounce_falling_hero(*this, snd_bounce);
}

RoravuDead::RoravuDead() : Actor(spr_roravu_dead) {}

} // namespace sorvane
