/*
 * Checks for an escaped hero and a stuck body, and every 20 frames counts the instances of each
 * kind. A spell's lowest count is compared with the last spell's, and eight rises in a row, over
 * 4800 frames, are reported as a leak. A frame's count comes before the spell's end, so it belongs
 * to the spell that closes.
 */
#include "sim/fuzz/watchman.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/hero/tovrik.h"

namespace sorvane::sim {
namespace {

constexpr double margin = 10 * tile_size; // a hazard under a pit may lie a little outside the room
constexpr int spell = 600;                // frames
constexpr int frames_between_counts = 20;
constexpr int rises_of_a_leak = 8;

bool hero_has_escaped(const World& world) {
    const Tovrik* hero = world.first<Tovrik>();
    if (!hero || hero->game().gameover) return false;
    // The top is left open, so a hero high above the room is not reported, while a position that
    // is not a number is.
    return !(hero->x > -margin && hero->x < world.room_width() + margin &&
             hero->y < world.room_height() + margin);
}

} // namespace

std::optional<std::string> Watchman::inspect(const World& world) {
    if (hero_has_escaped(world)) return "the hero is alive outside the room";
    if (auto stuck = stuck_bodies_.inspect(world)) return stuck;
    if (world.room_frame() == 0) kinds_.clear();
    if (world.room_frame() % frames_between_counts == 0) count_instances(world);
    return world.room_frame() % spell == 0 ? end_spell() : std::nullopt;
}

void Watchman::count_instances(const World& world) {
    for (const Instance* instance : world.instances()) ++kinds_[instance->kind_name()].now;
    // A kind with none left counts 0 here, which brings its fewest down to 0.
    for (auto& [kind, census] : kinds_) census.fewest = std::min(census.fewest, std::exchange(census.now, 0));
}

std::optional<std::string> Watchman::end_spell() {
    for (auto& [kind, census] : kinds_) {
        census.rises = census.fewest > census.fewest_before ? census.rises + 1 : 0;
        if (census.rises >= rises_of_a_leak)
            return "the number of " + std::string(kind) + " only grows, to " + std::to_string(census.fewest);
        census.fewest_before = std::exchange(census.fewest, INT_MAX);
    }
    return std::nullopt;
}

} // namespace sorvane::sim
