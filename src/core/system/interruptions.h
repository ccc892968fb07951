#pragma once

#include "core/actor.h"
#include "core/freeze.h"

namespace sorvane {

// Holds the room still while the system has paused the game, or while an Xbox player's account or pad is
// gone.
class Interruptions {
public:
    void watch(Actor& owner);
    void freeze_if_due(Actor& owner, World::Selection sleepers);
    void clear_errors(Actor& owner);
    void draw(Canvas& canvas, Vec2 corner) const;

private:
    enum class Error : std::uint8_t { none, pad_lost, signed_out };

    static Error error_in(const GameState& game);

    void forget_freezes(World& world);
    void watch_system_pause(Actor& owner);

    Freeze error_freeze{Freeze::Cause::error};
    Freeze system_freeze{Freeze::Cause::system_pause};
    Error frozen_for = Error::none;
    bool panel_due = false;
};

} // namespace sorvane
