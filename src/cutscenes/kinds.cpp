#include "cutscenes/kinds.h"

#include "platform/world/kind_registry.h"

namespace sorvane {

void add_cutscenes_kinds(KindRegistry& /*kinds*/) {}

} // namespace sorvane
