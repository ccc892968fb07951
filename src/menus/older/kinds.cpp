/*
 * Registers the kinds that make up the node map: its two node types, the walker and the camera.
 */
#include "menus/older/kinds.h"

#include "menus/older/follow_camera.h"
#include "menus/older/walker.h"
#include "platform/world/kind_registry.h"

namespace sorvane {

void add_older_menus_kinds(KindRegistry& kinds) {
    kinds.add<PathNode>();
    kinds.add<LevelNode>();
    kinds.add<MapWalker>();
    kinds.add<FollowCamera>();
}

} // namespace sorvane
