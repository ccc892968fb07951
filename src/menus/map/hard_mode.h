#pragma once

#include "core/actor.h"

// How a world map looks and sounds in hard mode.
namespace sorvane {

// Shows or hides the rain and smoke, and blows them along.
void keep_weather(Actor& map);

// Both map themes always play together; this chooses the one that is heard.
void choose_map_theme(const Actor& map);

// A fire that burns only in hard mode.
class MapFire final : public Actor {
public:
    static constexpr std::string_view name = "ofire";

    MapFire();

    void on_create() override { step(); }
    void step() override { visible = game().hard_mode; }
};

} // namespace sorvane
