#pragma once

#include <algorithm>

#include "support/scene.h"

namespace sorvane {

// Where something of that height stands on the hall's floor.
constexpr Vec2 on_floor(double x, double height) {
    return {x, Scene::floor_y - height};
}

// The hall with a shelf from x 640 to 960, far from the hero. A wall stands at its right end.
inline std::vector<std::string> hall_with_shelf() {
    auto rows = Scene::hall();
    rows[8].replace(20, 11, 11, '#');
    for (const int row : {5, 6, 7}) rows[row][30] = '#';
    return rows;
}

constexpr Vec2 on_shelf(double x, double height) {
    return {x, 256 - height};
}

// The least and the greatest x and y that an instance reaches.
struct Range {
    Vec2 least;
    Vec2 most;
};

inline Range range_over(Scene& scene, const Actor& actor, int frames) {
    Range range{actor.position(), actor.position()};
    for (int frame = 0; frame < frames; ++frame) {
        scene.run(1);
        range.least = {std::min(range.least.x, actor.x), std::min(range.least.y, actor.y)};
        range.most = {std::max(range.most.x, actor.x), std::max(range.most.y, actor.y)};
    }
    return range;
}

// The frames until the next instance of that kind is made.
inline std::optional<int> frames_to_next(Scene& scene, std::string_view kind) {
    int before = scene.count(kind);
    return scene.run_until([&] {
        const int now = scene.count(kind);
        const bool more = now > before;
        before = now;
        return more;
    });
}

} // namespace sorvane
