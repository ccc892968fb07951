#include "mechanics/kinds.h"

#include "platform/world/kind_registry.h"

namespace sorvane {

void add_mechanics_kinds(KindRegistry& /*kinds*/) {}

} // namespace sorvane
