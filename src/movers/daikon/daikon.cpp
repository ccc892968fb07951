/*
 * Sends a hazard along its path, with a separate bobbing image to show it and a looped sound whose
 * gain follows the listener's distance. Daikon does this shared work, and the run_timers and
 * end_step of DaikonLeft call it before adding their own. DaikonRight changes only the sound for a
 * cutscene, while DaikonLeft can also lose its footing and fall, or drown.
 */
#include "movers/daikon/daikon.h"

#include "art/movers/daikon.h"
#include "baked/sounds.h"
#include "core/camera/camera.h"
#include "core/hero/tovrik.h"
#include "movers/daikon/daikon_mask.h"
#include "movers/hazards/rising_water.h"
#include "movers/loudness.h"

namespace sorvane {
namespace {

constexpr SpritePair running{spr_daikon_left, spr_daikon_right};
constexpr double teeter_frames = 48;
constexpr double fall_gravity = acceleration(1.5);
constexpr double sinking_speed = 10;
constexpr int camera_set_after_chase = 1;

} // namespace

const PlainKind Daikon::daikon_image{"daikon_image", spr_daikon_right};

Daikon::Daikon(Side way) : StartableOnPath(running[way], path_rules::daikon), side(way) {
    // The ornament made in on_create is drawn in its place.
    visible = false;
}

void Daikon::on_create() {
    OnPath::on_create();
    loudness_timer.arm(loudness_period);
    image.create<Ornament>(*this, daikon_y, side == Side::left ? depth : layer::instances, daikon_image);
    image.of(*this).show(running[side]);
}

void Daikon::run_timers() {
    // smashed lets this happen once, however often the path reports.
    if (path.run(*this) && !smashed) burst_out();
    if (due(loudness_timer)) {
        // With no hero to listen, the gain stays as it was and the timer still goes on.
        if (const auto ear = listener()) set_gain(stomping(), loudness_by_distance(box(), *ear));
        loudness_timer.arm(loudness_period);
    }
}

void Daikon::end_step() {
    image.follow(*this);
}

const Sound& Daikon::stomping() const {
    return side == Side::left ? snd_daikon2 : snd_daikon;
}

std::optional<Box> Daikon::listener() const {
    const Tovrik* tovrik = hero();
    return tovrik ? std::optional(tovrik->box()) : std::nullopt;
}

void Daikon::burst_out() {
    smashed = true;
    for (DaikonMask& wall : all<DaikonMask>()) {
        if (wall.side == side) wall.shatter_mask();
    }
    loop(stomping());
}

void DaikonRight::on_create() {
    Daikon::on_create();
    if (in_cutscene()) loop(stomping());
}

// In the cutscene it is heard from the middle of the room.
std::optional<Box> DaikonRight::listener() const {
    if (!in_cutscene()) return Daikon::listener();
    const int middle_x = to_pixel(world().room_width() / 2);
    const int middle_y = to_pixel(world().room_height() / 2);
    // Both corners coincide, so the distance is taken from a single point.
    return Box{middle_x, middle_y, middle_x, middle_y};
}

void DaikonLeft::run_timers() {
    Daikon::run_timers();
    if (due(fall_timer)) falling = true;
}

// A move that is under way wins over the fall, so it runs on thin air to the end of its route.
void DaikonLeft::step() {
    if (falling) fall(fall_gravity);
}

void DaikonLeft::contacts() {
    // The contact can last for many frames. Without hit_fall each one would arm fall_timer afresh,
    // and the fall would be put off for as long as they touch.
    if (!hit_fall && touching<DaikonFall>()) lose_footing();
}

void DaikonLeft::end_step() {
    Daikon::end_step();
    // dead keeps a later frame from starting the hold again.
    if (!dead && under_water()) drown();
    if (y > world().room_height()) remove();
}

bool DaikonLeft::under_water() const {
    const auto* water = in_room("Level27") ? first<RisingWater>() : nullptr;
    // y grows downward: water at 300 covers a centre at 310.
    return water && water->y < centre().y;
}

void DaikonLeft::lose_footing() {
    hit_fall = true;
    fall_timer.arm(teeter_frames);
    image.of(*this).show(spr_daikon_fall);
    fall_silent();
    if (auto* camera = first<Camera>()) {
        camera->select_set(camera_set_after_chase);
        camera->peek_at(centre() + Vec2{0, tile_size});
    }
}

// It is held where it is for as long as its whole move would take, and then sinks.
void DaikonLeft::drown() {
    dead = true;
    set_velocity({0, sinking_speed});
    move_to(position(), {path.move_frames()});
    fall_silent();
}

void DaikonLeft::fall_silent() {
    // Both loops stop, the other side's as well as its own.
    stop(snd_daikon);
    stop(snd_daikon2);
}

} // namespace sorvane
