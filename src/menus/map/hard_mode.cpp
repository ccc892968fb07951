/*
 * Drives a map's weather and music from the game's hard_mode flag: keep_weather places the layers
 * anew at each call, while choose_map_theme only sets gains and starts no sound.
 */
#include "menus/map/hard_mode.h"

#include "art/menus/map_parts.h"
#include "baked/sounds.h"

namespace sorvane {
namespace {

struct Weather {
    std::string_view layer;
    Vec2 wind;
};

constexpr Weather weather[] = {
    {"Rain1", {-3, 11}},
    {"Rain2", {-1.5, 5.5}},
    {"Smoke1", {-0.5, 0}},
    {"Smoke2", {-0.25, 0}},
};

} // namespace

void keep_weather(Actor& map) {
    for (const auto& [layer, wind] : weather) {
        Backdrop* backdrop = map.world().backdrop(layer);
        // A map need not have all four layers.
        if (!backdrop) continue;
        backdrop->visible = map.game().hard_mode;
        // Wind is the shift per frame: at frame 100, Rain1 lies at (-300, 1100).
        backdrop->position = wind * map.world().room_frame();
    }
}

void choose_map_theme(const Actor& map) {
    if (map.game().music_disabled) return;
    map.set_gain(snd_overworld_theme, map.game().hard_mode ? 0 : 1);
    map.set_gain(snd_hard_theme, map.game().hard_mode ? 1 : 0);
}

MapFire::MapFire() : Actor(spr_ofire) {}

} // namespace sorvane
