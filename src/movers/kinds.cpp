#include "movers/kinds.h"

#include "platform/world/kind_registry.h"

namespace sorvane {

void add_movers_kinds(KindRegistry& /*kinds*/) {}

} // namespace sorvane
