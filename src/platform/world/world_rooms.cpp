/*
 * Moves the world from one room to another. enter starts a room at once, while go_to and
 * restart_room only note the next room and attempt in visit_. start_room clears out what does not
 * persist, replaces visit_ as a whole, and lets populate fill the room.
 */
#include "platform/world/world.h"

#include <algorithm>
#include <stdexcept>

#include "platform/hash.h"
#include "platform/world/kind_registry.h"
#include "platform/world/room.h"

namespace sorvane {

std::string_view World::room_name() const {
    return visit_.room->name;
}

bool World::has_room(std::string_view room_name) const {
    return run_.content.rooms->find(room_name) != nullptr;
}

const Room& World::find_room(std::string_view name) const {
    const Room* room = run_.content.rooms->find(name);
    if (!room) throw std::runtime_error("there is no room named " + std::string(name));
    return *room;
}

void World::enter(std::string_view room_name) {
    start_room(find_room(room_name), 0);
}

void World::go_to(std::string_view room_name) {
    visit_.next_room = &find_room(room_name);
    visit_.next_attempt = 0;
}

// The raised attempt number goes into the seed, so a retry has other random streams than the
// attempt before it.
void World::restart_room() {
    visit_.next_room = visit_.room;
    visit_.next_attempt = visit_.attempt + 1;
}

void World::start_room(const Room& room, int attempt) {
    for (const Population::Member member : population_.everyone()) {
        Instance& instance = population_.at(member);
        instance.wake();
        if (instance.persistent || instance.removed_) continue;
        instance.removed_ = true;
        population_.note_removed(instance);
    }
    // This has to come before populate, whose test for a kind already present does not look at
    // removed_.
    population_.sweep();

    // An attempt at a room plays the same however the player got there.
    const Hash seed = Hash().add(run_.seed).add(room.name).add(attempt);
    // Fields not named here return to their defaults, so nothing of the last visit carries over.
    // Play and looks have separate streams, so a random choice made for looks does not shift those
    // that affect play.
    visit_ = {
        .room = &room,
        .tiles = &room.collisions,
        .attempt = attempt,
        .backdrops = room.backdrops,
        .play_random = Random(Hash(seed).add("play").value()),
        .looks_random = Random(Hash(seed).add("looks").value()),
    };
    shared_->start_room();
    populate(room);
    population_.sweep();
}

void World::populate(const Room& room) {
    const auto present = [&](std::string_view kind) {
        const auto is_kind = [&](Population::Member member) {
            return population_.at(member).kind_name() == kind;
        };
        return std::ranges::any_of(population_.everyone(), is_kind);
    };

    // All are placed before any runs its creation logic, so that each sees the whole room.
    std::vector<Instance*> placed;
    if (run_.content.standing_kinds) {
        for (const std::string_view kind : run_.content.standing_kinds(room)) {
            // A standing kind is added only if the room neither places it itself nor received one
            // that persisted from the room before.
            const bool in_file = std::ranges::count(room.placements, kind, &Placement::kind) > 0;
            if (!in_file && !present(kind))
                placed.push_back(&adopt(kinds().build({.kind = std::string(kind)})));
        }
    }
    for (const Placement& placement : room.placements) {
        auto instance = kinds().build(placement);
        // A persistent instance that came along takes the place of the room's own copy, so going
        // back to its first room does not double it.
        const bool carried_here = instance->persistent && present(placement.kind);
        if (!carried_here) placed.push_back(&adopt(std::move(instance)));
    }
    for (Instance* instance : placed) {
        // The creation logic of one instance may have removed another that was still waiting for
        // its turn.
        if (!instance->removed()) instance->on_create();
    }
}

} // namespace sorvane
