/*
 * Declares the one call that registers the mechanics' actor kinds.
 */
#pragma once

namespace sorvane {

class KindRegistry;

void add_mechanics_kinds(KindRegistry& kinds);

} // namespace sorvane
