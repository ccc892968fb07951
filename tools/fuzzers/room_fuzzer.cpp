/*
 * Parses arbitrary bytes as a room: one that is accepted must have a size and a sprite for each
 * backdrop, and one that is refused must name the file first.
 */
#include <stdexcept>

#include "fuzzers/fuzzer.h"
#include "levels/tmx.h"

namespace sorvane {

void try_bytes(std::string_view bytes) {
    try {
        const Room room = parse_room(bytes, "Fuzzed.tmx");
        require(room.collisions.columns() > 0 && room.collisions.rows() > 0, "a room has a size");
        for (const Backdrop& backdrop : room.backdrops) require(backdrop.sprite, "a backdrop has a sprite");
    } catch (const std::runtime_error& mistake) {
        require(std::string_view(mistake.what()).starts_with("Fuzzed.tmx:"), "a mistake names its place");
    }
}

} // namespace sorvane
