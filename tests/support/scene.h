#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "core/hero/tovrik.h"
#include "game/game.h"
#include "platform/services/stand_ins.h"
#include "platform/world/room.h"

namespace sorvane {

// The real game in one small room, played by key presses. Every other room is the game's own.
class Scene : private RoomSource {
public:
    // One text a row of tiles: '#' is terrain, and 'S' the ground tile that the hero starts in.
    explicit Scene(const std::vector<std::string>& rows, std::string room_name = "Test");

    // A walled room of 40 by 17 tiles. Its floor's top is at `floor_y`, and he starts at x 80.
    static std::vector<std::string> hall();
    static constexpr double floor_y = 512;

    // Set-up, before the room starts. So is any change to `stand_ins`, which comes first, and to `game()`.
    Scene& place(std::string kind, Vec2 at, std::vector<Override> overrides = {},
                 std::optional<Vec2> size = {});

    // Enters the room; anything that plays does so by itself.
    Scene& start();
    // Starts, jumps out of the ground and waits until he stands.
    Scene& emerge();

    void run(int frames, Keys keys = {});
    void run(int frames, const InputFrame& held);
    // Holds a key for one frame and lets go for one.
    void tap(Key key);
    // The frames it took, or none if the limit came first.
    std::optional<int> run_until(const std::function<bool()>& done, Keys keys = {}, int limit = 1200);

    World& world();
    GameState& game() { return game_of(world()); }
    Tovrik& hero() { return the<Tovrik>(); }

    // The first of its kind; throws if there is none.
    template <class T>
    T& the() {
        if (T* found = world().first<T>()) return *found;
        throw std::runtime_error("the scene has no such instance");
    }
    template <class T>
    int count() {
        return world().all<T>().count();
    }
    int count(std::string_view kind);
    Actor* named(std::string_view kind);

    StandIns stand_ins;

private:
    const Room* find(std::string_view name) const override;

    Room room_;
    std::optional<World> world_;
    bool started_ = false;
};

// Whether any pixel of its box lies in terrain.
inline bool in_terrain(const Instance& body) {
    return body.world().tiles().solid_in(body.box());
}

// All the rooms under assets/rooms.
const RoomSource& game_rooms();

} // namespace sorvane
