/*
 * Ends the hero's play. die() and die_of() choose the side he is thrown to, and perish() lets go
 * of whatever held him, starts the death scene and arms the timers for cover and restart.
 */
#include "core/hero/tovrik.h"

#include "baked/sounds.h"
#include "core/hero/death_pause.h"
#include "core/transitions/overlays.h"
#include "core/transitions/transitions.h"

namespace sorvane {
namespace {

constexpr Vec2 knockback{units(16), -units(30)};

} // namespace

void Tovrik::die() {
    perish(Side::left);
}

void Tovrik::die_of(const Actor& cause) {
    // He flies away from the cause; at equal x he goes left.
    perish(left_if(cause.x >= x));
}

void Tovrik::perish(Side thrown) {
    if (dead || exiting) return;
    pop_bubble();
    dead = true;
    game().gameover = true;

    // Nothing that held him keeps him.
    cannon = {};
    grip = {};
    entrance_timer.cancel();
    alpha = 1;
    // The pose and the mount's own end both depend on riding, so it is cleared after them.
    replay(riding ? poses().s_ride_dead : poses().s_dead);
    if (Mount* seat = riding ? get(mount) : nullptr) seat->perish();
    riding = false;
    ride.ejecting = false;

    stop_all_sounds();
    play(snd_dead);
    rumble(Rumble::dead);
    shake_camera(1.8);
    create<DeathPause>(position(), layer::front_top);
    create<WhiteFlash>(position(), layer::front_top);

    depth = layer::front_top;
    set_velocity({toward(thrown, knockback.x), knockback.y});
    cover_timer.arm(seconds(0.8));
    restart_timer.arm(seconds(2.4));
}

void Tovrik::cover_screen() {
    if (auto* transitions = first<Transitions>()) transitions->cover_with_blocks();
}

} // namespace sorvane
