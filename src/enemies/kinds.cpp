#include "enemies/kinds.h"

#include "platform/world/kind_registry.h"

namespace sorvane {

void add_enemies_kinds(KindRegistry& /*kinds*/) {}

} // namespace sorvane
