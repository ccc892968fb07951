#pragma once

#include "core/game_state.h"
#include "platform/world/world.h"

namespace sorvane {

inline constexpr std::string_view first_room = "LoadingScene";

// Every kind of every folder.
const KindRegistry& game_kinds();

// A world with the game-wide defaults for the system it runs on, in no room yet: `enter` one next.
World new_game(const RoomSource& rooms, const Services& services, std::uint64_t seed = 0);

inline GameState& game_of(World& world) {
    return static_cast<GameState&>(world.shared());
}

inline const GameState& game_of(const World& world) {
    return static_cast<const GameState&>(world.shared());
}

} // namespace sorvane
