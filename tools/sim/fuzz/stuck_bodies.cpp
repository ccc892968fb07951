#include "sim/fuzz/stuck_bodies.h"

#include "core/freeze.h"
#include "core/hero/tovrik.h"
#include "core/roles/solidity.h"

namespace sorvane::sim {
namespace {

// Passing a corner at speed takes less; a body held inside stays for hundreds of frames.
constexpr int frames_to_stick = 30;

// Buried, dead or on his way out past the child, he goes where the game puts him.
bool terrain_stops(const Tovrik& hero) {
    const Footing footing = hero.footing();
    return footing != Footing::out_of_play && footing != Footing::fallen;
}

bool is_body(const Instance& instance) {
    if (const auto* hero = dynamic_cast<const Tovrik*>(&instance)) return terrain_stops(*hero);
    return is_a<TerrainBound>(instance);
}

// Terrain reaches over a quarter of the way in from some side. Feet a few pixels into the ground, a shoulder
// against a wall or a possum's cling come nowhere near.
bool inside_terrain(const Instance& body) {
    const Box box = body.box();
    const int across = box.width() / 4;
    const int down = box.height() / 4;
    return body.world().tiles().solid_in(
        {box.left + across, box.top + down, box.right - across, box.bottom - down});
}

std::string stuck(const Instance& body) {
    const Box box = body.box();
    const auto tile_of = [](int pixel) { return std::to_string(round_down(1.0 * pixel / tile_size)); };
    const std::string who = is_a<Tovrik>(body) ? "the hero" : "a " + std::string(body.kind_name());
    return who + " stays inside the terrain at tile " + tile_of((box.left + box.right) / 2) + "," +
           tile_of((box.top + box.bottom) / 2);
}

} // namespace

std::optional<std::string> StuckBodies::inspect(const World& world) {
    std::map<std::uint32_t, int> inside;
    for (const Instance* instance : world.instances()) {
        if (!instance->active() || !is_body(*instance) || !inside_terrain(*instance)) continue;
        const auto earlier = frames_inside_.find(instance->handle().id);
        const int frames = (earlier == frames_inside_.end() ? 0 : earlier->second) + 1;
        if (frames > frames_to_stick) return stuck(*instance);
        inside[instance->handle().id] = frames;
    }
    frames_inside_ = std::move(inside);
    return std::nullopt;
}

} // namespace sorvane::sim
