/*
 * Plays the sick child's outbursts, each let off by the first character revealed while one is due.
 */
#include "menus/dialog/sick_cues.h"

#include <utility>

#include "baked/sounds.h"
#include "menus/controls.h"
#include "menus/dialog/talker.h"

namespace sorvane {

void SickCues::on_reveal(Actor& box) {
    if (!std::exchange(outburst_due_, false)) return;
    rumble(box);
    // In this room the first outburst is a screech alone: puke_ stays false, so the portrait does
    // not speak until the second.
    if (++outbursts_ == 1 && box.in_room("Level33")) {
        box.play(snd_screech);
        return;
    }
    puke_ = true;
    box.play(snd_barf);
    for (SickChild& child : box.all<SickChild>()) child.throw_up();
}

void SickCues::run_timers(Actor& box) {
    if (box.due(rumble_timer_)) stop_motors(box);
}

void SickCues::rumble(Actor& box) {
    constexpr double strength = 0.4;
    const GameState& game = box.game();
    if (game.ps5) {
        box.rumble(Rumble::screech);
    } else if (game.vibrate) {
        box.world().services().haptics->set_motors(game.playing_index, strength, strength);
        // DialogBox must keep calling run_timers, which stops these motors when the timer is due.
        rumble_timer_.arm(72);
    }
}

} // namespace sorvane
