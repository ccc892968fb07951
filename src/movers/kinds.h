/*
 * Declares the function that fills a registry, which a forward declaration is enough for.
 */
#pragma once

namespace sorvane {

class KindRegistry;

void add_movers_kinds(KindRegistry& kinds);

} // namespace sorvane
