#pragma once

#include "support/scene.h"

namespace sorvane {

// The overrides that put a mover on a route.
inline std::vector<Override> route(std::string path_string, double move_speed,
                                   std::vector<Override> more = {}) {
    more.push_back({"path_string", std::move(path_string)});
    more.push_back({"move_speed", move_speed});
    return more;
}

inline const Override waiting{"touch_to_start", true};

// The usual hall, but this many tiles long.
inline std::vector<std::string> long_hall(std::size_t columns) {
    auto rows = Scene::hall();
    for (std::string& row : rows) row.insert(10, columns - row.size(), row[10]);
    return rows;
}

} // namespace sorvane
