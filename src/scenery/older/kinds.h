#pragma once

namespace sorvane {

class KindRegistry;

// The stage types that none of the five worlds has, and what belongs to them.
void add_older_scenery_kinds(KindRegistry& kinds);

} // namespace sorvane
