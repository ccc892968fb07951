/*
 * Drops a beaten villain's things, and in one case the villain himself, off the bottom of the
 * view. Each piece is thrown by whoever creates it and then looks after itself: step() ages it,
 * blinks it, lets it fall and removes it.
 */
#include "bosses/older/boss1/belongings.h"

#include "art/bosses/older/boss1.h"
#include "enemies/senses.h"
#include "mechanics/debris.h"

namespace sorvane {
namespace {

constexpr double fall_limit = units(22);
constexpr int steady_frames = 36;
constexpr int blink_frames = 3;

constexpr BelongingDesign body{"revodezezad_dead", {spr_revodezezad_dead, spr_revodezezad_dead}};

} // namespace

const BelongingDesign boss1_glasses{"boss1_glasses", {spr_boss1_glasses_left, spr_boss1_glasses}};
const BelongingDesign boss1_hat{"boss1_hat", {spr_boss1_hat_left, spr_boss1_hat}};
const BelongingDesign boss1_shoe{"boss1_shoe", {spr_boss1_shoe_left, spr_boss1_shoe}};

void Belonging::step() {
    // It shows steadily up to age 35, then flips at 36, 39, 42 and so on.
    if (++age >= steady_frames && age % blink_frames == 0) visible = !visible;
    fall(standard_gravity, fall_limit);
    if (below_view(*this)) remove();
}

RevodezezadDead::RevodezezadDead() : Belonging(body) {}

void RevodezezadDead::on_create() {
    vspeed = -units(10);
    create<Belonging>(position() + glasses_place, depth - 1, boss1_glasses).vspeed = -units(90);
    const Vec2 kick{units(10), -units(50)};
    // The shoes fly apart with mirrored kicks, the left one in front of the body and the right one
    // behind it.
    create<Belonging>(position() + left_shoe_place, depth - 1, boss1_shoe).set_velocity({-kick.x, kick.y});
    create<Belonging>(position() + right_shoe_place, depth + 1, boss1_shoe).set_velocity(kick);
}

} // namespace sorvane
