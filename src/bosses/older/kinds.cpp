#include "bosses/older/kinds.h"

#include "platform/world/kind_registry.h"

namespace sorvane {

void add_older_boss_kinds(KindRegistry& /*kinds*/) {}

} // namespace sorvane
