#pragma once

namespace sorvane {

class KindRegistry;

// Bosses 1 to 10 and the burger villain. Their rooms lie outside the fifty levels.
void add_older_boss_kinds(KindRegistry& kinds);

} // namespace sorvane
