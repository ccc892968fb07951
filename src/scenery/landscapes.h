#pragma once

#include <span>

#include "platform/graphics/look.h"
#include "scenery/parallax_layer.h"
#include "scenery/terrain.h"

namespace sorvane {

// How one world looks.
struct Landscape {
    std::string_view name;
    StageType stage_type;
    Material material;
    std::span<const ParallaxLayer> layers; // rearmost first; that one is opaque
    Colour zenith{};                       // above the rearmost layer
    std::string_view wave{};               // the kind that bends its levels, if any
};

std::span<const Landscape> landscapes();

} // namespace sorvane
