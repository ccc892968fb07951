/*
 * Gathers the kinds of all the folders and builds a world on them. The registry is made once, on
 * the first call of game_kinds(), and new_game() gives its address to the world along with the
 * rooms, a fresh GameState and standing_kinds(), which names what a room gets beyond its own
 * placements.
 */
#include "game/game.h"

#include <algorithm>

#include "bosses/kinds.h"
#include "core/kinds.h"
#include "core/stage/stage_logic.h"
#include "core/stage/stage_markers.h"
#include "core/system/global.h"
#include "core/transitions/transitions.h"
#include "cutscenes/kinds.h"
#include "enemies/kinds.h"
#include "mechanics/kinds.h"
#include "menus/kinds.h"
#include "movers/kinds.h"
#include "platform/world/kind_registry.h"
#include "platform/world/room.h"
#include "scenery/kinds.h"
#include "scenery/scenery.h"

namespace sorvane {
namespace {

KindRegistry gather_kinds() {
    KindRegistry kinds;
    add_core_kinds(kinds);
    add_scenery_kinds(kinds);
    add_menus_kinds(kinds);
    add_mechanics_kinds(kinds);
    add_movers_kinds(kinds);
    add_enemies_kinds(kinds);
    add_bosses_kinds(kinds);
    add_cutscenes_kinds(kinds);
    return kinds;
}

// What every room has is said here and not in each file. A room with a start point is a level.
std::vector<std::string_view> standing_kinds(const Room& room) {
    std::vector<std::string_view> kinds{Global::name, Transitions::name};
    if (std::ranges::count(room.placements, StartPoint::name, &Placement::kind) > 0) {
        kinds.push_back(StageLogic::name);
        std::ranges::copy(scenery_of_level(room.name), std::back_inserter(kinds));
    }
    return kinds;
}

} // namespace

const KindRegistry& game_kinds() {
    // Static because worlds keep a pointer to it, so it has to outlive the call.
    static const KindRegistry kinds = gather_kinds();
    return kinds;
}

World new_game(const RoomSource& rooms, const Services& services, std::uint64_t seed) {
    World world({&game_kinds(), &rooms, standing_kinds}, std::make_unique<GameState>(*services.system),
                services, seed);
    // The size comes from the GameState, which is reachable through the world, so the world has to
    // be built first.
    world.set_view_size({game_of(world).screen_width, game_of(world).screen_height});
    return world;
}

} // namespace sorvane
