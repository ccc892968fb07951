/*
 * Turns a level number into a look number, and a look number into left and right sprites for
 * standing, jumping and crouching. The two functions meet in that number, which counts from 1
 * while the table counts from 0. Neither keeps any state, so they can be called in any order.
 */
#include "enemies/family/child_looks.h"

#include <algorithm>
#include <array>

#include "art/enemies/baby.h"

namespace sorvane {
namespace {

// Row order is the look number less one, so moving a row changes which child a level shows. Inside
// a row the pairs follow the field order of ChildPoses: stand, jump, crouch. A row added at the
// end needs a higher child_look_count.
constexpr std::array<ChildPoses, child_look_count> poses{{
    {{spr_baby1_left, spr_baby1_right},
     {spr_baby1_left_jump, spr_baby1_right_jump},
     {spr_baby1_left_crouch, spr_baby1_right_crouch}},
    {{spr_baby2_left, spr_baby2_right},
     {spr_baby2_left_jump, spr_baby2_right_jump},
     {spr_baby2_left_crouch, spr_baby2_right_crouch}},
    {{spr_baby3_left, spr_baby3_right},
     {spr_baby3_left_jump, spr_baby3_right_jump},
     {spr_baby3_left_crouch, spr_baby3_right_crouch}},
    {{spr_baby4_left, spr_baby4_right},
     {spr_baby4_left_jump, spr_baby4_right_jump},
     {spr_baby4_left_crouch, spr_baby4_right_crouch}},
    {{spr_baby5_left, spr_baby5_right},
     {spr_baby5_left_jump, spr_baby5_right_jump},
     {spr_baby5_left_crouch, spr_baby5_right_crouch}},
    {{spr_baby6_left, spr_baby6_right},
     {spr_baby6_left_jump, spr_baby6_right_jump},
     {spr_baby6_left_crouch, spr_baby6_right_crouch}},
    {{spr_baby7_left, spr_baby7_right},
     {spr_baby7_left_jump, spr_baby7_right_jump},
     {spr_baby7_left_crouch, spr_baby7_right_crouch}},
    {{spr_baby8_left, spr_baby8_right},
     {spr_baby8_left_jump, spr_baby8_right_jump},
     {spr_baby8_left_crouch, spr_baby8_right_crouch}},
    {{spr_baby9_left, spr_baby9_right},
     {spr_baby9_left_jump, spr_baby9_right_jump},
     {spr_baby9_left_crouch, spr_baby9_right_crouch}},
    {{spr_baby10_left, spr_baby10_right},
     {spr_baby10_left_jump, spr_baby10_right_jump},
     {spr_baby10_left_crouch, spr_baby10_right_crouch}},
    {{spr_baby11_left, spr_baby11_right},
     {spr_baby11_left_jump, spr_baby11_right_jump},
     {spr_baby11_left_crouch, spr_baby11_right_crouch}},
    {{spr_baby12_left, spr_baby12_right},
     {spr_baby12_left_jump, spr_baby12_right_jump},
     {spr_baby12_left_crouch, spr_baby12_right_crouch}},
    {{spr_baby13_left, spr_baby13_right},
     {spr_baby13_left_jump, spr_baby13_right_jump},
     {spr_baby13_left_crouch, spr_baby13_right_crouch}},
    {{spr_baby14_left, spr_baby14_right},
     {spr_baby14_left_jump, spr_baby14_right_jump},
     {spr_baby14_left_crouch, spr_baby14_right_crouch}},
}};

} // namespace

// The clamp comes before the subtraction, so look 0 reads row 0 and look 20 reads row 13. The
// reference points into the constant table and stays valid for the whole run.
const ChildPoses& child_poses(int look) {
    return poses[static_cast<std::size_t>(std::clamp(look, 1, child_look_count) - 1)];
}

// The tests run in order, so possum mode wins even on levels 45 and 8. Other levels take turns
// through looks 1 to 5: level 7 leaves 2 and gives look 2, while level 10 leaves 0 and gives look
// 5.
int child_look_of_level(int level_number, bool possum_mode) {
    if (possum_mode || level_number == 18 || level_number == 33) return possum_look;
    if (level_number == 45) return diver_look;
    if (level_number == 8) return mechanic_look;
    const int turn = level_number % everyday_looks;
    return turn == 0 ? everyday_looks : turn;
}

} // namespace sorvane
