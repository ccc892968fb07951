#pragma once

namespace sorvane {

class KindRegistry;

// The node-walking world map, which no room of the game leads to.
void add_older_menus_kinds(KindRegistry& kinds);

} // namespace sorvane
