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
    const Material& material;
    std::span<const ParallaxLayer> layers; // rearmost first; that one is opaque
    Colour zenith{};                       // above the rearmost layer
    std::string_view effect{};             // the kind that bends its levels or brings their weather, if any
};

// Older landscapes are made of these too.
extern const Material jungle_material;
extern const Material desert_material;

std::span<const Landscape> landscapes();

} // namespace sorvane
