#pragma once

#include <cstdint>
#include <vector>

#include "core/actor.h"

// All that the search knows of particular kinds.
namespace sorvane::sim {

const Actor* star_of(const World& world);
// The key within a tile of that place, if any.
const Actor* key_near(const World& world, Vec2 place);
Vec2 level_start_of(const World& world);

// The keys, switches and mounts that a level is likely to need.
std::vector<const Actor*> errands_of(const World& world);
// Null stands for one that has been removed.
bool errand_done(const Instance* errand);

// Of the boss, if there is one.
int hits_left(const World& world);

// A digest of what has lastingly changed in the room: keys, switches, crates, the boss.
std::uint64_t changes_in(const World& world);

} // namespace sorvane::sim
