/*
 * Declares the call that adds the cutscene kinds to a registry.
 */
#pragma once

namespace sorvane {

class KindRegistry;

void add_cutscenes_kinds(KindRegistry& kinds);

} // namespace sorvane
