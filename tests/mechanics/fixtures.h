#pragma once

#include "support/scene.h"

namespace sorvane {

inline constexpr double floor_y = Scene::floor_y;

// Where to place a thing of that height so that it stands on the hall's floor.
constexpr Vec2 on_floor(double x, double height = 32) {
    return {x, floor_y - height};
}

inline Override set(std::string name, double value) {
    return {std::move(name), value};
}

inline Override flag(std::string name) {
    return {std::move(name), true};
}

enum class Mode : std::uint8_t { normal, hard, possum };

inline Scene& in_mode(Scene& scene, Mode mode) {
    scene.game().hard_mode = mode == Mode::hard;
    scene.game().possum_mode = mode == Mode::possum;
    return scene;
}

// The hall without those columns of its floor.
inline std::vector<std::string> hall_with_gap(std::size_t first, std::size_t columns) {
    auto rows = Scene::hall();
    rows.back().replace(first, columns, columns, '.');
    return rows;
}

// The hall with a pit three tiles deep in those columns.
inline std::vector<std::string> hall_with_pit(std::size_t first, std::size_t columns) {
    auto rows = hall_with_gap(first, columns);
    rows.insert(rows.end(), 2, std::string(40, '#').replace(first, columns, columns, '.'));
    rows.emplace_back(40, '#');
    return rows;
}

inline bool walk_to(Scene& scene, double x) {
    const bool rightward = x > scene.hero().x;
    const auto arrived = [&] { return scene.hero().dead || (scene.hero().x >= x) == rightward; };
    return scene.run_until(arrived, {rightward ? Key::right : Key::left}, 600) && !scene.hero().dead;
}

// A full jump, to its top.
inline void leap(Scene& scene, Keys keys = {Key::space}) {
    scene.run(16, keys);
    scene.run(1);
}

inline std::optional<int> frames_until_count(Scene& scene, std::string_view kind, int count, Keys keys = {}) {
    return scene.run_until([&] { return scene.count(kind) == count; }, keys);
}

inline bool dies(Scene& scene, Keys keys = {}, int limit = 300) {
    return scene.run_until([&] { return scene.hero().dead; }, keys, limit).has_value();
}

} // namespace sorvane
