/*
 * Declares the one call that registers the bosses' actor kinds.
 */
#pragma once

namespace sorvane {

class KindRegistry;

void add_bosses_kinds(KindRegistry& kinds);

} // namespace sorvane
