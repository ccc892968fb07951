/*
 * Freezes the game from the first draw after the hero's death until a 30-frame timer ends the
 * freeze, with one ring of dust on the way.
 */
#include "core/hero/death_pause.h"

#include "art/core/effects.h"
#include "core/camera/camera.h"
#include "core/effects/puff.h"
#include "core/transitions/overlays.h"

namespace sorvane {
namespace {

constexpr Vec2 compass[] = {{0, -1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {1, 1}, {-1, 1}, {0, 1}};

// The pause itself has to stay awake, since its own timer ends the freeze.
bool sleeps(const Instance& instance) {
    return !is_a<DeathPause>(instance) && !is_a<WhiteFlash>(instance) && !is_a<Camera>(instance);
}

} // namespace

void DeathPause::on_create() {
    end_timer.arm(30);
    dust_timer.arm(3);
}

void DeathPause::run_timers() {
    if (due(end_timer)) {
        freeze.end(world());
        remove();
    }
    if (due(dust_timer)) {
        for (const Vec2 way : compass) puff(spr_puff, position() - Puff::half_size, way * 32);
    }
}

void DeathPause::before_draw() {
    if (!freeze.holding()) freeze.begin(world(), sleeps, sleeps);
}

} // namespace sorvane
