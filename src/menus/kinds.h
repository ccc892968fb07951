/*
 * Declares the function that adds the menus' kinds to a registry.
 */
#pragma once

namespace sorvane {

class KindRegistry;

void add_menus_kinds(KindRegistry& kinds);

} // namespace sorvane
