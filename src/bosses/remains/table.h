#pragma once

#include "bosses/remains/remains.h"

// Every boss's remains and gibs, where they differ from the defaults of their designs.
namespace sorvane {

class KindRegistry;

namespace remains {

extern const RemainsDesign boss11;
extern const RemainsDesign boss12;
extern const RemainsDesign boss13;
extern const RemainsDesign boss13_slice;
extern const RemainsDesign boss14;
extern const RemainsDesign boss14_body;
extern const RemainsDesign boss15;

} // namespace remains

void add_remains_kinds(KindRegistry& kinds);

} // namespace sorvane
