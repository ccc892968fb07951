#pragma once

#include "core/side.h"

namespace sorvane {

// A child's look number is 1 to 14. These are the ones that the rules single out.
inline constexpr int everyday_looks = 5;
inline constexpr int possum_look = 6;
inline constexpr int diver_look = 13;
inline constexpr int mechanic_look = 14;
inline constexpr int child_look_count = 14;

struct ChildPoses {
    SpritePair stand;
    SpritePair jump;
    SpritePair crouch;
};

// A number that is no look gives the nearest one.
const ChildPoses& child_poses(int look);

int child_look_of_level(int level_number, bool possum_mode);

} // namespace sorvane
