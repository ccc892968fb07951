#pragma once

#include "scenery/landscapes.h"

namespace sorvane {

std::span<const Landscape> older_landscapes();
// Those that no world is made of.
std::span<const Material* const> older_materials();

} // namespace sorvane
