#pragma once

#include <string>

#include "platform/geometry.h"
#include "platform/world/layers.h"

namespace sorvane {

struct Sprite;

// A named background layer: one picture at a place in the room, repeated along either axis.
struct Backdrop {
    std::string name{};
    const Sprite* sprite = nullptr;
    Vec2 position{};
    bool repeats_across = false;
    bool repeats_down = false;
    int depth = layer::backdrops;
    double alpha = 1;
    bool visible = true;
};

} // namespace sorvane
