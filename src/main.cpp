/*
 * Puts the game together and runs it in a window. play() makes the rooms, the storage and the
 * window before the game that uses them, so on the way out the game is destroyed first. Exceptions
 * travel up to main(), which prints the message and returns a failure code.
 */
#include "core/system/global.h"
#include "game/game.h"
#include "levels/room_library.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/user_folder.h"
#include "platform/sdl/window.h"
#include "platform/services/file_storage.h"

#include <cstdlib>
#include <iostream>
#include <random>

namespace sorvane {
namespace {

class Game final : public Playable {
public:
    Game(const RoomSource& rooms, const Services& services)
        : world_(new_game(rooms, services, std::random_device()())) {
        // new_game() leaves the world in no room, so one is entered before the first step or
        // picture.
        world_.enter(first_room);
    }

    void step(const InputFrame& input) override { world_.step(input); }
    Picture draw() const override { return world_.draw(); }
    // Counts on a Global in the current room, which the standing kinds provide.
    bool save_pending() const override { return world_.first<Global>()->save_pending(); }

private:
    World world_;
};

std::unique_ptr<Storage> open_storage() {
    if (const auto folder = find_user_folder()) {
        return std::make_unique<FileStorage>(*folder, FileStorage::Pace::background);
    }
    std::cerr << "sorvane: there is no folder for your data, so progress will not be saved\n";
    // The plain base class takes the place of the file storage, so services.storage is never null.
    return std::make_unique<Storage>();
}

void play() {
    const std::filesystem::path assets = find_asset_folder();
    const RoomLibrary rooms(assets / "rooms");
    const std::unique_ptr<Storage> storage = open_storage();
    Window window("Sorvane", assets);
    Services services = window.services();
    services.storage = storage.get();
    Game game(rooms, services);
    window.run(game);
}

} // namespace
} // namespace sorvane

int main() {
    try {
        sorvane::play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "sorvane: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
