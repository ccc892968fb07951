#include "bosses/kinds.h"

#include "platform/world/kind_registry.h"

namespace sorvane {

void add_bosses_kinds(KindRegistry& /*kinds*/) {}

} // namespace sorvane
