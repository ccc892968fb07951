/*
 * The picture is taken before the sleepers are frozen; ending drops it and thaws under the same
 * cause, after which draw paints nothing.
 */
#include "core/freeze.h"

#include "platform/graphics/canvas.h"

namespace sorvane {

void Freeze::begin(World& world, World::Selection sleepers, World::Selection pictured) {
    snapshot_ = world.snapshot(pictured);
    world.freeze(static_cast<unsigned>(cause_), sleepers);
}

void Freeze::end(World& world) {
    snapshot_.reset();
    world.thaw(static_cast<unsigned>(cause_));
}

void Freeze::draw(Canvas& canvas, Vec2 corner) const {
    if (snapshot_) canvas.picture(*snapshot_, corner);
}

} // namespace sorvane
