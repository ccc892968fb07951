/*
 * Runs a boss made of three slices: the boss is the first, the other two are hazards of their own,
 * and each is moved and drawn through its Slice member. The first sets the pace. While it is on
 * the last hop of a run it tells all three to stop, and when it lands it has all three turn.
 * Touching the soup deals the blow, and a marker actor then carries the height of the leap, which
 * each slice reads in its end_step.
 */
#include "bosses/boss13/boss13.h"

#include "art/bosses/boss13.h"
#include "art/core/markers.h"
#include "bosses/boss13/soup.h"
#include "bosses/remains/table.h"

namespace sorvane {

const PlainKind boss13_hurt_pos{"boss13_hurt_pos", spr_marker, false};

namespace {

constexpr Speaker speaker{spr_portrait_boss13, spr_portrait_boss13_speak, VoiceSet::boss};

constexpr BossTraits boss13_traits{
    .number = Boss13::number,
    .health = 4,
    .hard_health = 4,
    .speaker = speaker,
    .talk = "What a smell. Is that soup?|"
            "That is the royal moat! Kneel before Zaro, King of the Upper Crust!|"
            "You live in a drain.|"
            "We are between palaces. We were thrown out over a disagreement about a date.|"
            "Who is \"we\"?|"
            "Ourself, our brother, and the end piece. Nobody talks to the end piece.|"
            "Well, one of my children is behind your door, and it is past bath time.|"
            "Do not say BATH! We have stayed dry for nine years. One dunk and we would go to pieces!|"
            "That is a lot to tell someone you have just met.|"
            "We get so few visitors. Slices! FLATTEN HIM!",
    .voice = &snd_ow,
    .dies_quietly = true,
};

constexpr double slice_spacing = 12;
constexpr double first_hop = 42;
constexpr double hop_stagger = 36;
constexpr double turn_delay = 120;

constexpr double leap_height = 80;
constexpr Motion leap_up{18, Ease::out_quad};
constexpr Motion leap_down{12, Ease::in_quad, leap_up.frames};

} // namespace

Boss13::Boss13() : Boss(boss13_traits, spr_boss13_slice1_left) {}

template <class Visit>
void Boss13::for_each_slice(Visit visit) {
    visit(*this, slice);
    for (Boss13Slice& other : all<Boss13Slice>()) visit(other, other.slice);
}

void Boss13::on_create() {
    Boss::on_create();
    slice.set_down(*this);
    // Created at the origin, so its y can be read straight off as an offset from the slices.
    hurt_pos = create<Ornament>({}, depth, boss13_hurt_pos);
    for (const int behind : {1, 2})
        create<Boss13Slice>({x + behind * slice_spacing, y}, depth + behind, 1 + behind);
}

// The others run their timers after this one's, so this very frame already counts toward their first hop.
void Boss13::on_fight_start() {
    slice.hop_in(first_hop);
    // The waits armed are 42, 79 and 115 frames, which sets the hops 36 apart.
    double wait = first_hop + 1;
    for (Boss13Slice& other : all<Boss13Slice>()) other.slice.hop_in(wait += hop_stagger);
}

void Boss13::run_timers() {
    slice.run_timers(*this);
    Boss::run_timers();
    if (due(hurt_jump_timer)) for_each_slice([](Actor& owner, Slice& each) { each.end_hurt_jump(owner); });
}

void Boss13::step() {
    // One landing arms the turn for all. The others set off 36 and 72 frames behind, so a delay of
    // 120 lets them come down first.
    if (slice.step(*this)) for_each_slice([](Actor&, Slice& each) { each.turn_in(turn_delay); });
    if (slice.on_last_hop()) for_each_slice([](Actor&, Slice& each) { each.stop_after_hop(); });

    // One rise of the soup is one hit.
    const auto* soup = first<Boss13Water>();
    if (soup && !soup->up()) hurt = false;
    Boss::step();
}

void Boss13::contacts() {
    if (touching<Boss13Water>()) take_blow();
}

void Boss13::end_step() {
    slice.end_step(*this, hurt_lift());
}

double Boss13::hurt_lift() const {
    const Actor* marker = get(hurt_pos);
    return marker ? marker->y : 0;
}

void Boss13::on_blow_survived() {
    if (Actor* marker = get(hurt_pos)) {
        // Both tweens are given at once, the second waiting out the 18 frames of the first. The
        // marker goes from 0 to -80 and is back at 0 after 30 frames, just when hurt_jump_timer
        // ends the leap.
        marker->tween(Property::y, -leap_height, leap_up);
        marker->tween(Property::y, 0, leap_down);
    }
    for_each_slice([](Actor& owner, Slice& each) { each.begin_hurt_jump(owner); });
    hurt_jump_timer.arm(leap_up.frames + leap_down.frames);
}

void Boss13::on_defeat() {
    leave_remains(remains::boss13).show(slice.dead_picture());
    slice.discard_parts(*this);
    for (Boss13Slice& other : all<Boss13Slice>()) {
        create<Remains>(other.position(), other.depth, remains::boss13_slice)
            .show(other.slice.dead_picture());
        other.slice.discard_parts(other);
        other.remove();
    }
}

Boss13Slice::Boss13Slice(int place)
    : Hazard(spr_boss13_slice2_left), name(place == 2 ? "boss13_slice2" : "boss13_slice3"), slice(place) {}

void Boss13Slice::end_step() {
    const auto* leader = first<Boss13>();
    // Set before the slice's end_step, which hands the flash on to the leaping picture. With no
    // leader there is no flash and no lift.
    flash_white = leader && leader->flash_white;
    slice.end_step(*this, leader ? leader->hurt_lift() : 0);
}

} // namespace sorvane
