/*
 * Fires once, at the hero's first touch, and starts the movers whose kind the trigger names, along
 * with those that answer to every trigger.
 */
#include "core/stage/stage_markers.h"

#include "core/hero/tovrik.h"
#include "core/roles/listeners.h"

namespace sorvane {

void MovementTrigger::contacts() {
    if (done || !touching<Tovrik>()) return;
    done = true;
    for (Startable& mover : all<Startable>()) {
        const bool named = dynamic_cast<Instance&>(mover).kind_name() == object_target.name;
        if (named || mover.starts_with_every_trigger()) mover.start_path();
    }
}

} // namespace sorvane
