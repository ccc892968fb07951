/*
 * Lets a bomb sink until it meets the floor or a cactus, then burns a short fuse and puts an
 * explosion in its place.
 */
#include "bosses/boss12/bomb.h"

#include "art/bosses/boss12_arena.h"
#include "bosses/blast.h"
#include "bosses/boss12/cactus.h"

namespace sorvane {
namespace {

constexpr double sinking_speed = units(16);
constexpr double fuse_frames = 6;
constexpr Vec2 half_blast{80, 80};
constexpr int first_smoke_frame = 4;

} // namespace

Boss12Bomb::Boss12Bomb() : Hazard(spr_boss12_bomb) {
    vspeed = sinking_speed;
}

void Boss12Bomb::step() {
    // Without the check of the fuse, a bomb at rest would arm it anew in each step and never go
    // off.
    if (fuse_timer.armed() || !(floor_probe() || touching<Boss12Cactus>())) return;
    vspeed = 0;
    replay(spr_boss12_bomb_explode);
    fuse_timer.arm(fuse_frames);
}

void Boss12Bomb::run_timers() {
    if (due(fuse_timer)) explode();
}

void Boss12Bomb::explode() {
    if (on_screen()) boom(*this);
    create<Boss12Explosion>(centre() - half_blast, depth);
    remove();
}

Boss12Explosion::Boss12Explosion() : Hazard(spr_boss12_explosion) {}

void Boss12Explosion::step() {
    if (on_last_frame()) remove();
}

bool Boss12Explosion::spares_hero() const {
    // Frames 0 to 3 hurt the hero; from frame 4 on he is spared.
    return image_frame() >= first_smoke_frame;
}

} // namespace sorvane
