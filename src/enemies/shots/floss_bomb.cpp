/*
 * Moves a bomb down at constant speed, since it never calls fall, until terrain, a closed wall or
 * quicksand lights its fuse. Step and contacts both lead to light_fuse, and the timer then leads
 * to burst.
 */
#include "enemies/shots/floss_bomb.h"

#include "art/enemies/floss.h"
#include "baked/sounds.h"
#include "core/effects/explosion.h"
#include "core/roles/holds.h"

namespace sorvane {

FlossBomb::FlossBomb() : Shot(spr_floss_bomb) {
    vspeed = units(16);
}

void FlossBomb::run_timers() {
    if (due(fuse_timer)) burst();
}

void FlossBomb::step() {
    if (floor_probe() || wall_above_or_below()) light_fuse();
}

void FlossBomb::contacts() {
    if (touching<Quicksand>()) light_fuse();
}

void FlossBomb::light_fuse() {
    // Contact can be reported on many frames running. Without this check each one would arm the
    // fuse again and put off the explosion.
    if (fuse_timer.armed()) return;
    vspeed = 0;
    replay(spr_floss_bomb_explode);
    fuse_timer.arm(6);
}

void FlossBomb::burst() {
    if (on_screen()) {
        play(snd_explode);
        shake_camera(0.8);
        rumble_from_side(SidedRumble::explode);
    }
    // The explosion is created even off screen; only the sound, shake and rumble depend on being
    // seen. Subtracting half_size centres it on the bomb.
    create<Explosion>(centre() - Explosion::half_size, depth, Explosion::Size::small);
    remove();
}

} // namespace sorvane
