/*
 * A door rests until open_door() throws it open by a tween and arms a timer. When that has run
 * out, step() drives it back at a plain speed until land() sets it exactly home. A separate hazard
 * follows the door at the end of each frame. The sign of opening_way() lets the same code serve
 * doors that open upward and downward.
 */
#include "mechanics/switches/danger_door.h"

#include "art/core/effects.h"
#include "art/mechanics/doors.h"
#include "baked/sounds.h"
#include "mechanics/dust.h"

namespace sorvane {
namespace {

constexpr double travel = 128;
constexpr Motion opening{12, Ease::in_out_quad};
// Counted from the start of the opening, so 12 of these frames go on the movement and 24 on
// standing open.
constexpr double held_frames = 36;
constexpr double possum_factor = 0.5;
constexpr double hard_mode_factor = 1.1;

const Sprite& standing_door_of(StageType stage) {
    switch (stage) {
    case StageType::desert: return spr_danger_door_desert;
    case StageType::sewer: return spr_danger_door_sewer;
    case StageType::port: return spr_danger_door_port;
    case StageType::sea: return spr_danger_door_sea;
    default: return spr_danger_door_jungle;
    }
}

const Sprite& hanging_door_of(StageType stage) {
    switch (stage) {
    case StageType::meadow: return spr_upside_danger_door_meadow;
    case StageType::swamp: return spr_upside_danger_door_swamp;
    case StageType::temple: return spr_upside_danger_door_temple;
    case StageType::space: return spr_upside_danger_door_space;
    default: return spr_upside_danger_door;
    }
}

} // namespace

const PlainKind danger_door_hurt{"danger_door_hurt", spr_danger_door_hurt, false};
const PlainKind upside_danger_door_hurt{"upside_danger_door_hurt", spr_danger_door_hurt, false};

DangerDoor::DangerDoor(Fitting how)
    : Actor(spr_upside_danger_door), name(how == Fitting::standing ? "danger_door" : "upside_danger_door"),
      fitting(how) {}

void DangerDoor::tunables(Tunables& list) {
    list.add("button_number", button_number);
    list.add("move_speed", move_speed);
    list.add("ignore_hard_mode", ignore_hard_mode);
}

void DangerDoor::on_create() {
    show(standing(*this) ? standing_door_of(game().stage_type) : hanging_door_of(game().stage_type));
    // Both factors may apply: 4 becomes 4 * 0.5 * 1.1 = 2.2. They change only the closing, as the
    // opening has a fixed length.
    if (game().possum_mode) move_speed *= possum_factor;
    if (game().hard_mode && !ignore_hard_mode) move_speed *= hard_mode_factor;
    start_y = y;
    hurt_area = create<Plain<Hazard>>(position(), depth,
                                      standing(*this) ? danger_door_hurt : upside_danger_door_hurt);
}

void DangerDoor::open_door() {
    if (held_timer.armed()) return;
    held_timer.arm(held_frames);
    in_place = false;
    // A door that is grinding shut can be opened again, and its closing speed would work against
    // the tween.
    vspeed = 0;
    play(snd_door_rumble);
    // Aimed from start_y, not from y, so a door caught half shut does not open beyond its 128.
    tween(Property::y, start_y + opening_way() * travel, opening);
}

void DangerDoor::step() {
    if (in_place || held_timer.armed()) return;
    // Positive while the door is off its place on the opening side: a standing door at start_y -
    // 128 gives -128 * -1 = 128. At start_y or past it, the door lands.
    if ((y - start_y) * opening_way() > 0)
        vspeed = -opening_way() * units(move_speed);
    else
        land();
}

void DangerDoor::land() {
    in_place = true;
    y = start_y;
    vspeed = 0;
    shake_camera(0.8);
    play_on_screen(snd_small_soft_thud);
    if (on_screen()) rumble_from_side(SidedRumble::small_thud);
    puff_fan(*this, spr_puff_dirt, {centre().x - 8, static_cast<double>(bbox_bottom())},
             {0, 32 * opening_way()});
}

void DangerDoor::end_step() {
    if (Hazard* hurt = get(hurt_area)) hurt->place_at(position());
}

} // namespace sorvane
