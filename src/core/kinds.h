/*
 * Declares the one call that enters the core classes in a registry.
 */
#pragma once

namespace sorvane {

class KindRegistry;

void add_core_kinds(KindRegistry& kinds);

} // namespace sorvane
