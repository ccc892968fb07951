/*
 * Gives the map's nodes their sprites and their tunable values. A level node picks its look when
 * it is created, from the room's name and the player's progress.
 */
#include "menus/older/nodes.h"

#include "art/menus/older/nodes.h"
#include "menus/progress.h"

namespace sorvane {
namespace {

struct NodeColour {
    const Sprite& open;
    const Sprite& closed;
};

// Rooms without a colour of their own get the plain pair.
NodeColour colour_of(std::string_view room) {
    if (room == "MapBeach") return {spr_olnode_white_open, spr_olnode_white_closed};
    if (room == "MapCave") return {spr_olnode_brown_open, spr_olnode_brown_closed};
    if (room == "MapCastle") return {spr_olnode_grey_open, spr_olnode_grey_closed};
    return {spr_olnode, spr_olnode_closed};
}

} // namespace

void OverworldNode::tunables(Tunables& list) {
    list.add("node_number", node_number);
    list.add("first", first);
    list.add("last", last);
}

PathNode::PathNode() : OverworldNode(spr_onode) {}

LevelNode::LevelNode() : OverworldNode(spr_olnode) {}

void LevelNode::tunables(Tunables& list) {
    // Keeps the number and the end marks that the walker relies on tunable here as well.
    OverworldNode::tunables(list);
    list.add("level", level);
}

// Reads level, which must have its value by now; a later unlock does not change the sprite.
void LevelNode::on_create() {
    const NodeColour colour = colour_of(world().room_name());
    show(is_unlocked(game(), level) ? colour.open : colour.closed);
}

} // namespace sorvane
