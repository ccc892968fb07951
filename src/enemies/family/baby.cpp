/*
 * The baby picks his look from the level and the possum mode when he is created, and his pose
 * methods then draw on that look. When the talk timer is due he opens his lines, or in possum mode
 * finishes the rescue without a word. Finishing sends off the rockets or the hero and grants the
 * award of the room, if it has one.
 */
#include "enemies/family/baby.h"

#include <utility>

#include "art/enemies/baby.h"
#include "core/hero/tovrik.h"
#include "enemies/family/child_looks.h"

namespace sorvane {
namespace {

struct Award {
    std::string_view room;
    Achievement achievement;
};

constexpr Award awards[] = {
    {"Level6", Achievement::roravu},
    {"Level8", Achievement::mechanic},
    {"Level18", Achievement::possum},
    {"Level19", Achievement::daikon},
};

} // namespace

Baby6Barf::Baby6Barf() : Actor(spr_baby6_barf) {}

Baby::Baby() : Goal(spr_baby1_left) {}

void Baby::tunables(Tunables& list) {
    lines.tunables(list);
    list.add("left", left);
}

void Baby::on_create() {
    // Measured before show changes the picture. If the placed child is 32 high and the new one 48,
    // y goes up by 16 and the feet stay where they were.
    const double placed_height = sprite_height();
    baby_type_number = child_look_of_level(level_number(), game().possum_mode);
    show(child_poses(baby_type_number).stand[left_if(left)]);
    // Every room places the same small child, so a tall one grows upward.
    y -= sprite_height() - placed_height;
}

void Baby::run_timers() {
    if (due(talk_timer)) talk();
}

double Baby::stand_off() const {
    // Goes by the picture and not by the look, so the wider gap holds only while this very picture
    // shows.
    return shows(spr_baby6_right) ? 96 : Goal::stand_off();
}

void Baby::strike_pose(Pose pose, Side facing) {
    const ChildPoses& poses = child_poses(baby_type_number);
    show((pose == Pose::jump ? poses.jump : poses.crouch)[facing]);
}

void Baby::throw_up() {
    show(spr_baby6_left_barf);
    // Removes the one from an earlier call, so that no second one is left behind.
    discard(barf);
    barf = create<Baby6Barf>({x - 14, y}, depth - 1);
}

void Baby::recover() {
    show(spr_baby6_left);
    discard(barf);
}

void Baby::talk() {
    // A ride can bring him here in the middle of another talk.
    if (game().dialog_box_open) return talk_in(1);
    // exchange sets the flag and hands back its old value, so the first call goes on and later
    // ones stop here. It has to come after the check for an open dialog, or a talk that was put
    // off would count as held.
    if (std::exchange(dialog_complete, true)) return;
    if (game().possum_mode) return finish_rescue();
    lines.open(*this, speakers::baby(baby_type_number));
}

void Baby::finish_rescue() {
    if (in_room("Level4320")) {
        for (Getaway& rocket : all<Getaway>()) rocket.start_rocket_exit();
    } else if (Tovrik* tovrik = hero()) {
        tovrik->exit_level();
    }
    // Reached even when there is no hero to send out. A room that isn't in the table grants
    // nothing.
    for (const Award& award : awards) {
        if (in_room(award.room)) grant(award.achievement);
    }
}

} // namespace sorvane
