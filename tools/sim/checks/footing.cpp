/*
 * Checks a built world for objects that are sunk into terrain or lack the ground they need. Most
 * of it rests on one probe, `can_stand`, which looks at a single column of pixels; start points,
 * checkpoints and the child's floor are all judged by it. Overlaps with terrain are tested on the
 * collision box instead, for the listed kinds only. Faults come out grouped by check, not by
 * place.
 */
#include <algorithm>

#include "core/freeze.h"
#include "core/roles/goal.h"
#include "core/roles/solidity.h"
#include "core/stage/checkpoint.h"
#include "core/stage/stage_markers.h"
#include "platform/world/room.h"
#include "sim/checks/level_check.h"

namespace sorvane::sim {
namespace {

constexpr int slack = 4; // pixels by which a thing may sink into the ground, or hover over it
constexpr int dance_floor = 130;
constexpr int headroom = 44;
constexpr int restart_offset = 46; // from a checkpoint to where the hero lies buried

// Besides the child and the crates. Other kinds may lurk in the ground, or pass through it.
constexpr std::string_view kinds_in_the_open[] = {
    "key",        "collectable_star", "checkpoint",    "spring",       "big_spring", "roravu",
    "bad_bucket", "suspicious_soda",  "musty_mustard", "burger_bully", "lazy_loaf",  "sick_sundae",
};

// The box is shrunk by `slack` on each side first, so a thing that sinks up to 4 pixels into the
// ground passes. A box with nothing left after shrinking is never called buried.
bool buried(const Instance& instance) {
    const bool belongs_in_the_open = is_a<Goal>(instance) || is_a<Crate>(instance) ||
                                     std::ranges::count(kinds_in_the_open, instance.kind_name()) > 0;
    const Box box = instance.box();
    const Box core{box.left + slack, box.top + slack, box.right - slack, box.bottom - slack};
    return belongs_in_the_open && !core.empty() && instance.world().tiles().solid_in(core);
}

// Whether there is ground just under this row at x, and room to stand on it.
bool can_stand(const World& world, int x, int feet) {
    // With feet at 100, the ground is probed at the single point y = 104 and the body from y = 56
    // to 96. The gap between them lets the floor lie a little above or below the feet.
    const Box ground{x, feet + slack, x, feet + slack};
    const Box body{x, feet - headroom, x, feet - slack};
    const auto blocked = [&](const Box& box) {
        return world.tiles().solid_in(box) || world.overlapping<Wall>(box, nullptr, Wall::closed);
    };
    // Closed walls count both as ground and as obstacles, while any hazard touching the body
    // spoils the place.
    return blocked(ground) && !blocked(body) &&
           !world.overlapping<Hazard>(body, nullptr, [](const Hazard&) { return true; });
}

// Tries each pixel column from the child's middle out to 130 pixels on the side it faces, at the
// same foot height. A gap, a wall or a step beyond the slack in any column fails the whole floor.
bool has_dance_floor(const Goal& child) {
    for (int distance = 0; distance <= dance_floor; ++distance) {
        const int x = to_pixel(child.middle() + toward(left_if(child.left), distance));
        if (!can_stand(child.world(), x, child.bbox_bottom())) return false;
    }
    return true;
}

bool in_top_ground_tile(const World& world, Vec2 corner) {
    // Probes the middle column of the tile with the feet one pixel above its top edge, so the
    // ground point falls 3 pixels inside the tile.
    return can_stand(world, to_pixel(corner.x) + tile_size / 2, to_pixel(corner.y) - 1);
}

} // namespace

Faults footing_faults(const World& world) {
    Faults faults;
    const auto report = [&](Vec2 at, const std::string& fault) {
        faults.push_back(place_in(world.room(), at) + fault);
    };
    for (const Placement& placement : world.room().placements) {
        if (placement.kind == StartPoint::name && !in_top_ground_tile(world, placement.position))
            report(placement.position, "start_point must lie in a top ground tile, with nothing above it");
    }
    for (const Instance* instance : world.instances()) {
        if (buried(*instance))
            report(instance->position(), std::string(instance->kind_name()) + " starts inside terrain");
    }
    for (const Checkpoint& checkpoint : world.all<Checkpoint>()) {
        // The feet are taken from the checkpoint's own bottom edge, so the ground to its right
        // must be level with it.
        if (!can_stand(world, to_pixel(checkpoint.x + restart_offset), checkpoint.bbox_bottom()))
            report(checkpoint.position(), "checkpoint has no clear ground to restart in, 46 px right of it");
    }
    for (const Goal& child : world.all<Goal>()) {
        if (!has_dance_floor(child))
            report(child.position(), "the child needs 130 px of flat, clear floor on the side it faces");
    }
    return faults;
}

} // namespace sorvane::sim
