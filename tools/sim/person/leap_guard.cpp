/*
 * Steps the world through one move and shows `leaps` each frame, even after a blind landing, so
 * that its flight stays current.
 */
#include "sim/person/leap_guard.h"

namespace sorvane::sim {

bool lands_blind(World& world, Move move, LeapWatch& leaps) {
    bool blind = false;
    const InputFrame held = move.held();
    for (int frame = 0; frame < frames_per_move; ++frame) {
        world.step(held);
        blind = leaps.look(world, view_of(world), world.room_frame()).has_value() || blind;
    }
    return blind;
}

} // namespace sorvane::sim
