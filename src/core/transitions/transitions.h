#pragma once

#include "core/actor.h"

namespace sorvane {

// Covers and reveals the screen. It never changes the room: its caller does, after a wait of its own.
class Transitions final : public Actor {
public:
    static constexpr std::string_view name = "transitions";

    void reveal_with_blocks() {}
    void cover_with_blocks() {}
    void cover_with_spinning_blocks() {}
    void wipe_in_from_right() {}
    void wipe_in_from_left() {}
    void wipe_out_from_right() {}
    void wipe_out_from_left() {}
};

} // namespace sorvane
