/*
 * Builds a one-room game from rows of text and plays it frame by frame for tests. The scene is
 * itself the room source that its world is made with, so its own room is found first and other
 * names go to the rooms on disk. The world is made on first use and the room entered once; the
 * calls that play frames all pass through start().
 */
#include "support/scene.h"

#include "levels/room_library.h"

namespace sorvane {

const RoomSource& game_rooms() {
    static const RoomLibrary rooms("assets/rooms");
    return rooms;
}

Scene::Scene(const std::vector<std::string>& rows, std::string room_name) {
    room_.name = std::move(room_name);
    // The first row sets the width. A shorter row, or no rows at all, makes at() throw.
    room_.collisions = TileMap(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
    for (int row = 0; row < room_.collisions.rows(); ++row) {
        for (int column = 0; column < room_.collisions.columns(); ++column) {
            const char tile = rows.at(row).at(column);
            room_.collisions.set(column, row, tile == '#' || tile == 'S');
            // The start tile is solid too: he begins inside the ground. The point is the tile's
            // top left corner.
            if (tile == 'S') place("start_point", Vec2{1.0 * column, 1.0 * row} * tile_size);
        }
    }
}

std::vector<std::string> Scene::hall() {
    std::vector<std::string> rows(16, '#' + std::string(38, '.') + '#');
    rows.push_back("##S" + std::string(37, '#'));
    return rows;
}

Scene& Scene::place(std::string kind, Vec2 at, std::vector<Override> overrides, std::optional<Vec2> size) {
    room_.placements.push_back(
        {.kind = std::move(kind), .position = at, .overrides = std::move(overrides), .size = size});
    return *this;
}

World& Scene::world() {
    if (!world_) world_.emplace(new_game(*this, stand_ins.services()));
    return *world_;
}

Scene& Scene::start() {
    if (!started_) world().enter(room_.name);
    started_ = true;
    return *this;
}

Scene& Scene::emerge() {
    start();
    tap(Key::space);
    // The tap has already played two frames when the waiting begins.
    run_until([&] { return hero().on_ground; });
    return *this;
}

void Scene::run(int frames, Keys keys) {
    run(frames, InputFrame{.keys = keys});
}

void Scene::run(int frames, const InputFrame& held) {
    start();
    for (int frame = 0; frame < frames; ++frame) world().step(held);
}

void Scene::tap(Key key) {
    run(1, Keys{key});
    run(1);
}

std::optional<int> Scene::run_until(const std::function<bool()>& done, Keys keys, int limit) {
    start();
    // The condition is tested before a frame is played, so one that already holds gives 0.
    for (int frames = 0; frames <= limit; ++frames) {
        if (done()) return frames;
        run(1, keys);
    }
    return std::nullopt;
}

int Scene::count(std::string_view kind) {
    int total = 0;
    for (const Actor& actor : world().all<Actor>()) total += actor.kind_name() == kind ? 1 : 0;
    return total;
}

Actor* Scene::named(std::string_view kind) {
    for (Actor& actor : world().all<Actor>()) {
        if (actor.kind_name() == kind) return &actor;
    }
    return nullptr;
}

const Room* Scene::find(std::string_view name) const {
    return name == room_.name ? &room_ : game_rooms().find(name);
}

} // namespace sorvane
