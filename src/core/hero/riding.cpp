#include "core/hero/tovrik.h"

#include "baked/sounds.h"
#include "core/stage/stage_markers.h"

namespace sorvane {
namespace {

constexpr Motion climb_up{12, Ease::in_out_quad};
constexpr double saddle_depth = 14; // below the top of her picture
constexpr double seat_height = 58;  // from her feet to his origin
constexpr Vec2 thrown_off{units(33), -units(72)};

} // namespace

void Tovrik::touch_mounts() {
    if (Mount* met = ride.begun ? nullptr : touching<Mount>()) {
        ride.begun = true;
        mount = met;
        on_ground = true;
        set_velocity({});
        move_to({met->x, met->y - met->sprite_height() + saddle_depth}, climb_up);
        met->seat_hero_in(climb_up.frames);
    }
    if (riding && !ride.ejecting && touching<RideEnd>()) {
        ride.ejecting = true;
        hspeed = 0;
    }
}

// Seated, he stands: the fall gathered on the climb is spent, and his tall box reaches the floor at once.
void Tovrik::sit_on(const Mount& seat, const Sprite& pose) {
    if (dead) return;
    riding = true;
    on_ground = true;
    vspeed = 0;
    fit_mask();
    show(pose);
    place_at({seat.x, seat.y - seat_height});
    ride.quiet_timer.arm(18);
}

// Once he is off the ground, a ride is a chain of bounces: every landing throws him up again.
void Tovrik::bounce_on_mount() {
    Mount* seat = get(mount);
    if (!seat || ride.ejecting) return;
    ride.bounce_frame = world().room_frame();
    take_off();
    leave_ground();
    seat->bounce();
    play(snd_bounce);
}

void Tovrik::thrown_by_pad() {
    if (riding) ride.bounce_frame = world().room_frame();
}

void Tovrik::dismount_ride() {
    ride.ejecting = false;
    riding = false;
    big_spring = true;
    y -= tile_size;
    vspeed = thrown_off.y;

    Mount* seat = get(mount);
    if (!seat) return;
    x = seat->x;
    hspeed = toward(seat->facing(), thrown_off.x);
    seat->stay_behind();
}

void Tovrik::turn_with_mount() {
    Mount* seat = riding ? get(mount) : nullptr;
    if (!seat) return;
    if (!is_zero(hspeed)) show(poses().s_riding[left_if(hspeed < 0)]);
    seat->face(side_shown(poses().s_riding));
}

void Tovrik::carry_mount() {
    if (Mount* seat = riding ? get(mount) : nullptr) seat->place_at({x, y + seat_height});
}

} // namespace sorvane
