#include "sim/fuzz/watchman.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/hero/tovrik.h"
#include "platform/world/room.h"

namespace sorvane::sim {
namespace {

constexpr double margin = 10 * tile_size; // a hazard under a pit may lie a little outside the room
constexpr int spell = 600;                // frames
constexpr int rises_of_a_leak = 8;

bool hero_has_escaped(const World& world) {
    const Tovrik* hero = world.first<Tovrik>();
    if (!hero || hero->game().gameover) return false;
    return !(hero->x > -margin && hero->x < world.room_width() + margin &&
             hero->y < world.room_height() + margin);
}

std::string commonest_newcomer(const World& world) {
    std::map<std::string_view, int> counts;
    for (const Instance* instance : world.instances()) ++counts[instance->kind_name()];
    for (const Placement& placement : world.room().placements) --counts[placement.kind];
    const auto most = std::ranges::max_element(counts, {}, &decltype(counts)::value_type::second);
    return std::to_string(most->second) + " of " + std::string(most->first);
}

} // namespace

std::optional<std::string> Watchman::inspect(const World& world) {
    if (hero_has_escaped(world)) return "the hero is alive outside the room";
    if (keeps_growing(world)) return "the number of instances only grows: " + commonest_newcomer(world);
    return std::nullopt;
}

bool Watchman::keeps_growing(const World& world) {
    if (world.room_frame() == 0) {
        *this = {};
        return false;
    }
    fewest_ = std::min(fewest_, world.instances().size());
    if (world.room_frame() % spell != 0) return false;
    rises_ = fewest_ > fewest_before_ ? rises_ + 1 : 0;
    fewest_before_ = std::exchange(fewest_, SIZE_MAX);
    return rises_ >= rises_of_a_leak;
}

} // namespace sorvane::sim
