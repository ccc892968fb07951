#pragma once

#include "bosses/remains/remains.h"

// Every boss's remains and gibs, where they differ from the defaults of their designs.
namespace sorvane {

class KindRegistry;

// Those that a boss throws by itself.
namespace gibs {

extern const GibDesign boss3_fry;
extern const GibDesign boss4_drop;
extern const GibDesign boss4_shard;

} // namespace gibs

namespace remains {

extern const RemainsDesign boss6;
extern const RemainsDesign boss8;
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
