/*
 * Takes the villain from a tumble in place to a fall, a landing and a walk to the right.
 * drop_from() lets gravity in through end_bit, come_down() holds him at ground level, and the last
 * frame of the landing sprite starts the walk.
 */
#include "cutscenes/older/endings/ending_revodezezad.h"

#include <utility>

#include "art/cutscenes/older/finale.h"
#include "baked/sounds.h"
#include "cutscenes/actors/sign.h"
#include "cutscenes/ending/closing.h"
#include "cutscenes/stagecraft.h"

namespace sorvane {
namespace {

constexpr double upper_ground = 9815;
constexpr double lower_ground = 9825;
constexpr double step_x = 989;
constexpr int pop_frame = 41;

} // namespace

EndingRevodezezad::EndingRevodezezad() : Actor(spr_ending_revodezezad) {}

void EndingRevodezezad::step() {
    angle += turning(turning_speed);
    come_down();
    if (shows(spr_ending_revodezezad_land)) recover();

    const auto* a_sign = first<Sign>();
    if (!a_sign || centre().x <= a_sign->centre().x) return;
    for (Sign& passed : all<Sign>()) passed.spin();
}

void EndingRevodezezad::drop_from(Vec2 above) {
    place_at(above);
    turning_speed = 0;
    angle = 0;
    end_bit = true;
}

// The ground is 10 lower beyond x 989, so on his walk he falls again from 9815 to 9825. hit_ground
// keeps that second contact from replaying the landing.
void EndingRevodezezad::come_down() {
    const double ground_y = x > step_x ? lower_ground : upper_ground;
    if (end_bit && y < ground_y) fall(standard_gravity, units(40));
    if (y + vspeed <= ground_y) return;
    y = ground_y;
    vspeed = 0;
    if (!std::exchange(hit_ground, true)) land();
}

void EndingRevodezezad::land() {
    play(snd_big_thud);
    shake_camera(1.1);
    replay(spr_ending_revodezezad_land);
    create<Closing>({}, 0, 258, Closing::Sounds::play_on);
}

void EndingRevodezezad::recover() {
    // The frame test stays true from frame 41 on, so popped limits the sound to one.
    if (image_frame() >= pop_frame && !std::exchange(popped, true)) play(snd_pop);
    if (!on_last_frame()) return;
    replay(spr_ending_revodezezad_walk);
    hspeed = units(30);
}

} // namespace sorvane
