/*
 * Declares the call that registers the enemy kinds; the registry is only forward-declared, so
 * includers don't depend on its header.
 */
#pragma once

namespace sorvane {

class KindRegistry;

void add_enemies_kinds(KindRegistry& kinds);

} // namespace sorvane
