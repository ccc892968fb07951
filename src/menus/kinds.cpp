#include "menus/kinds.h"

#include "menus/dialog/dialog_box.h"
#include "platform/world/kind_registry.h"

namespace sorvane {

void add_menus_kinds(KindRegistry& kinds) {
    kinds.add<DialogBox>();
}

} // namespace sorvane
