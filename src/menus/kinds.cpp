#include "menus/kinds.h"

#include "platform/world/kind_registry.h"

namespace sorvane {

void add_menus_kinds(KindRegistry& /*kinds*/) {}

} // namespace sorvane
