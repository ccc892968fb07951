/*
 * Declares the call that adds the scenery kinds to a registry.
 */
#pragma once

namespace sorvane {

class KindRegistry;

void add_scenery_kinds(KindRegistry& kinds);

} // namespace sorvane
