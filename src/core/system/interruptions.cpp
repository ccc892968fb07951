#include "core/system/interruptions.h"

#include <utility>

#include "platform/services/services.h"

namespace sorvane {
namespace {

constexpr int panel_depth = -5;

void watch_xbox_player(Actor& owner) {
    GameState& game = owner.game();
    if (!game.xbox_signed_in) return;
    if (!owner.world().services().xbox->signed_in(game.active_user)) {
        game.xbox_signed_in = false;
        game.game_error = true;
    } else if (!owner.input().connected(game.playing_index)) {
        game.controller_error = true;
    }
}

} // namespace

Interruptions::Error Interruptions::error_in(const GameState& game) {
    if (game.game_error) return Error::signed_out;
    return game.controller_error ? Error::pad_lost : Error::none;
}

void Interruptions::watch(Actor& owner) {
    if (owner.world().room_frame() == 1) forget_freezes(owner.world());
    watch_xbox_player(owner);
    if (std::exchange(panel_due, false)) {
        const char* panel = frozen_for == Error::signed_out ? "user_error" : "controller_error";
        owner.create_named(panel, owner.view_corner(), panel_depth);
    }
    watch_system_pause(owner);
}

// A room that was left on the very frame it froze has woken everything: the new one must be frozen afresh.
void Interruptions::forget_freezes(World& world) {
    error_freeze.end(world);
    system_freeze.end(world);
    frozen_for = Error::none;
    panel_due = false;
}

void Interruptions::watch_system_pause(Actor& owner) {
    GameState& game = owner.game();
    if (owner.world().services().system->paused()) {
        if (!game.game_paused) game.os_paused = true;
    } else if (std::exchange(game.os_paused, false)) {
        system_freeze.end(owner.world());
    }
}

void Interruptions::freeze_if_due(Actor& owner, World::Selection sleepers) {
    // Signing out freezes even the lost pad's panel, which only the signed-in user could have answered.
    if (const Error error = error_in(owner.game()); error > frozen_for) {
        error_freeze.begin(owner.world(), sleepers);
        frozen_for = error;
        panel_due = true; // on the next frame, so that it is not frozen too
    }
    if (owner.game().os_paused && !system_freeze.holding()) system_freeze.begin(owner.world(), sleepers);
}

void Interruptions::clear_errors(Actor& owner) {
    owner.game().game_error = false;
    owner.game().controller_error = false;
    error_freeze.end(owner.world());
    frozen_for = Error::none;
}

void Interruptions::draw(Canvas& canvas, Vec2 corner) const {
    error_freeze.draw(canvas, corner);
    system_freeze.draw(canvas, corner);
}

} // namespace sorvane
