#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/world/backdrop.h"
#include "platform/world/tile_map.h"

namespace sorvane {

// A value that a room stores for one tunable of one instance. A kind is given by its name.
struct Override {
    std::string name;
    std::variant<bool, double, std::string> value;
};

struct Placement {
    std::string kind{};
    Vec2 position{};
    std::vector<Override> overrides{};
    std::optional<Vec2> size{}; // sets the scale of a kind that stretches
    int depth = layer::instances;
    std::string source{}; // file and place, for error messages
};

// A room as it is stored. Nothing writes to it while the game runs.
struct Room {
    std::string name{};
    std::string idea{}; // the designer's one line about it
    TileMap collisions{};
    std::vector<Backdrop> backdrops{};
    std::vector<Placement> placements{}; // in instance order

    int width() const { return collisions.columns() * tile_size; }
    int height() const { return collisions.rows() * tile_size; }
};

// Where rooms come from. It keeps every room it has handed out, and may be asked from several threads.
class RoomSource {
public:
    virtual ~RoomSource() = default;

    // Null when there is no such room.
    virtual const Room* find(std::string_view name) const = 0;
};

} // namespace sorvane
