/*
 * Finds what matters to the search by kind names and classes, and reads it off a world without
 * changing it. The pointers returned lead into that world. Itinerary draws its stops and their
 * completion from here, while changes_in() folds the room's state into one number.
 */
#include "sim/solver/landmarks.h"

#include <algorithm>

#include "bosses/boss.h"
#include "core/hero/tovrik.h"
#include "core/stage/stage_markers.h"
#include "platform/hash.h"
#include "platform/world/room.h"

namespace sorvane::sim {
namespace {

constexpr std::string_view errand_kinds[] = {"key", "button", "big_button", "timer_button", "roravu"};

// Whose presence or picture says what has been taken, pressed or opened.
constexpr std::string_view telling_kinds[] = {"key",          "button",           "big_button",
                                              "timer_button", "boss_button",      "locked_block",
                                              "button_block", "timer_block_solid"};

template <std::size_t count>
bool is_among(const Instance& instance, const std::string_view (&kinds)[count]) {
    return std::ranges::find(kinds, instance.kind_name()) != std::end(kinds);
}

bool shows_pressed(const Instance& instance) {
    // A thing without a picture counts as not pressed.
    return instance.sprite_index && instance.sprite_index->name.ends_with("_down");
}

} // namespace

const Actor* star_of(const World& world) {
    for (const Actor& actor : world.all<Actor>()) {
        if (actor.kind_name() == "collectable_star") return &actor;
    }
    return nullptr;
}

const Actor* key_near(const World& world, Vec2 place) {
    for (const Actor& actor : world.all<Actor>()) {
        if (actor.kind_name() == "key" && length_of(actor.centre() - place) <= tile_size) return &actor;
    }
    return nullptr;
}

Vec2 level_start_of(const World& world) {
    // Read from the room's placements and not from the hero, who may have restarted elsewhere.
    // Without a start point it is the origin.
    const auto& placements = world.room().placements;
    const auto start = std::ranges::find(placements, StartPoint::name, &Placement::kind);
    return start == placements.end() ? Vec2{} : start->position - Vec2{0, tile_size};
}

std::vector<const Actor*> errands_of(const World& world) {
    std::vector<const Actor*> errands;
    for (const Actor& actor : world.all<Actor>()) {
        if (is_among(actor, errand_kinds)) errands.push_back(&actor);
    }
    return errands;
}

bool errand_done(const Instance* errand) {
    if (!errand || shows_pressed(*errand)) return true;
    // Short of that, a mount is done only while he rides it; the mask that Itinerary hands on is
    // what remembers it after he gets off.
    const auto* mount = dynamic_cast<const Mount*>(errand);
    return mount && mount->hero()->rides(*mount);
}

int hits_left(const World& world) {
    const auto* boss = world.first<Boss>();
    return boss ? boss->hits_left() : 0;
}

std::uint64_t changes_in(const World& world) {
    Hash hash;
    for (const Actor& actor : world.all<Actor>()) {
        // A thing that is removed stops adding its numbers, which alters the digest just as a
        // press does.
        if (is_among(actor, telling_kinds)) hash.add(actor.x).add(shows_pressed(actor));
    }
    for (const Crate& crate : world.all<Crate>()) {
        // Crates count by whole tiles, so a push within one tile leaves the digest alone, and a
        // crate in the air adds nothing until it lands.
        const bool at_rest = crate.on_ground && !crate.floater;
        if (at_rest) hash.add(round_down(crate.x / tile_size)).add(round_down(crate.y / tile_size));
    }
    return hash.add(hits_left(world)).value();
}

} // namespace sorvane::sim
