/*
 * Locking the button runs one operation on each balloon launcher, rocket hatch, danger door and
 * timer block whose channel equals its number. What answered decides how long the button stays
 * down, and when that time is up the buttons of its set pop up together.
 */
#include "mechanics/switches/timer_button.h"

#include "art/mechanics/timer_blocks.h"
#include "mechanics/roles.h"
#include "mechanics/switches/danger_door.h"
#include "mechanics/switches/rocket.h"
#include "mechanics/switches/timer_block.h"

namespace sorvane {
namespace {

// How long it stays down, by what it drives.
constexpr double frames_for_balloons = 300;
constexpr double frames_for_timer_blocks = 360;
constexpr double frames_for_doors = 18;

} // namespace

TimerButton::TimerButton() : FloorButton(spr_timer_button, spr_timer_button_down) {}

void TimerButton::run_timers() {
    if (due(pop_up_timer)) for_each_of_set<TimerButton>([](TimerButton& other) { other.pop_up(); });
}

// The member pointer lets one loop serve unrelated classes; T needs only a `channel`. No match
// gives false.
template <class T>
bool TimerButton::drive(void (T::*operation)()) {
    bool any = false;
    for (T& target : all<T>()) {
        if (target.channel() != button_number) continue;
        (target.*operation)();
        any = true;
    }
    return any;
}

void TimerButton::on_set_locked() {
    const bool balloons = drive(&BalloonLauncher::shoot_balloon);
    // The answer is dropped because rockets set no time: with hatches alone, no timer is armed
    // here.
    drive(&RocketHatch::launch_rocket);
    const bool doors = drive(&DangerDoor::open_door);
    const bool blocks = drive(&TimerBlock::start_ticking);
    choose_ticking_block();

    // The order ranks them: blocks together with doors keep it down for 360 frames, not 18.
    if (balloons)
        pop_up_timer.arm(frames_for_balloons);
    else if (blocks)
        pop_up_timer.arm(frames_for_timer_blocks);
    else if (doors)
        pop_up_timer.arm(frames_for_doors);
}

// One block is heard for them all.
void TimerButton::choose_ticking_block() {
    for (TimerBlock& block : all<TimerBlock>()) {
        if (block.channel() != button_number) continue;
        block.make_sound = true;
        return;
    }
}

} // namespace sorvane
