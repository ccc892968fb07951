/*
 * Runs the life of a floater: it swells, stays ready, flashes white for a moment and pops.
 * `start_popping` arms the timer, `run_timers` calls `pop` when it is due, and `vanish` decides
 * whether the floater is removed or merely hidden.
 */
#include "movers/floaters/floater.h"

#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "mechanics/stopping.h"

namespace sorvane {
namespace {

constexpr double flash_frames = 6;

} // namespace

Floater::Floater(const Looks& looks) : OnPath(looks.appear, path_rules::floater), looks_(&looks) {}

void Floater::run_timers() {
    OnPath::run_timers();
    if (due(pop_timer)) pop();
}

void Floater::step() {
    if (shows(looks_->appear) && on_last_frame()) replay(looks_->ready);
}

void Floater::appear_as(const Looks& looks) {
    looks_ = &looks;
    replay(looks.appear);
}

bool Floater::start_popping() {
    // Contacts may ask on every frame. Arming the timer again each time would put off the pop for
    // as long as the hero touches it.
    if (springing) return false;
    springing = true;
    flash_white = true;
    pop_timer.arm(flash_frames);
    return true;
}

void Floater::pop() {
    puff_burst(position() + Vec2{sprite_height(), sprite_height()} / 2);
    flash_white = false;
    vanish();
}

void Floater::bounce_hero(double speed_on_mount) {
    Tovrik* tovrik = hero_in_play();
    if (!tovrik || !overlaps(*tovrik)) return;

    // Set before the check below, so he is thrown again on each frame of contact during the flash,
    // while the sound and rumble come once.
    tovrik->vspeed = -(tovrik->riding ? speed_on_mount : bounce_speed);
    if (!start_popping()) return;
    tovrik->springing = true;
    tovrik->can_double_jump = true;
    rumble(Rumble::balloon);
    play(snd_balloon_pop);
}

bool Floater::blocked_above() const {
    return ceiling_ahead(*this) || meets_at<Wall>({x, y + vspeed}, Wall::closed);
}

void Riser::step() {
    Floater::step();
    if (far_outside_room()) remove(); // no ceiling stopped it
}

} // namespace sorvane
