/*
 * Carries the hero and the child out of the level in a rocket. start_rocket_exit() notes where
 * they stand and arms timers for sealing at 60, ignition at 120 and lift-off at 180. step() then
 * waits for the rocket to reach the top of the view, saves and starts the closing waits, and
 * end_step() keeps the passengers in place throughout.
 */
#include "cutscenes/older/rocket_room.h"

#include <utility>

#include "art/cutscenes/older/rocket.h"
#include "art/movers/daikon_masks.h"
#include "baked/sounds.h"
#include "core/camera/camera.h"
#include "core/hero/tovrik.h"
#include "core/transitions/transitions.h"
#include "cutscenes/stagecraft.h"
#include "menus/controls.h"

namespace sorvane {
namespace {

constexpr PlainKind rocket_room_fire{"rocket_room_fire", spr_rocket_room_fire};
constexpr double rubble_period = 18;
constexpr double parting_wait = 108; // before the cover, and again after it

} // namespace

RocketRoomDoor::RocketRoomDoor() : Actor(spr_rocket_room_door) {}

void RocketRoomDebris::on_create() {
    constexpr const Sprite* pieces[] = {&spr_daikon_rubble1, &spr_daikon_rubble2, &spr_daikon_rubble3};
    show(*pieces[looks_random().integer(0, 2)]);
    vspeed = units(looks_random().integer(5, 20));
}

void RocketRoomDebris::step() {
    if (bbox_top() > bottom_edge(*this)) remove();
}

RocketRoom::RocketRoom() : Actor(spr_rocket_room) {}

void RocketRoom::on_create() {
    rubble_timer.arm(rubble_period);
}

void RocketRoom::run_timers() {
    if (due(rubble_timer)) shake_down_rubble();
    if (due(seal_timer)) seal();
    if (due(ignition_timer)) ignite();
    if (due(lift_off_timer)) vspeed = units(-10);
    if (due(leave_timer)) leave();
    if (due(cover_timer)) {
        if (auto* transitions = first<Transitions>()) transitions->cover_with_blocks();
        // Armed even when there is no Transitions actor, so the level still ends.
        leave_timer.arm(parting_wait);
    }
}

void RocketRoom::step() {
    // Goes on once the rocket's bottom is less than 64 below the top of the view. The shaking test
    // keeps this from happening before ignition.
    if (!shaking || y + sprite_height() >= top_edge(*this) + 64) return;
    stop_all_sounds();
    // The condition above stays true on later steps. Without this latch the cover timer would be
    // armed afresh each time and would not run out.
    if (std::exchange(exit_go, true)) return;
    // Its level is not one of the fifty, so there is no clear to record.
    request_save();
    cover_timer.arm(parting_wait);
}

void RocketRoom::end_step() {
    // Positions are set from the rocket's own, after the steps, so the load follows without
    // drifting. Clearing the velocity keeps a passenger from building up speed of its own.
    for (const Load& load : {crew[0], crew[1], fire}) {
        Actor* carried = get(load.actor);
        if (!carried) continue;
        carried->place_at(position() + load.offset);
        carried->set_velocity({});
    }
}

void RocketRoom::start_rocket_exit() {
    crew = {load_of(hero()), load_of(first<Baby>())};
    if (auto* door = first<RocketRoomDoor>())
        door->move_by({0, door->sprite_height()}, {30, Ease::in_out_quad});
    play(snd_machine_move);
    seal_timer.arm(60);
    ignition_timer.arm(120);
    lift_off_timer.arm(180);
}

RocketRoom::Load RocketRoom::load_of(Actor* actor) const {
    // A missing actor gives an empty Load, which end_step() skips.
    return actor ? Load{actor, actor->position() - position()} : Load{};
}

void RocketRoom::seal() {
    if (auto* door = first<RocketRoomDoor>()) door->remove();
    show(spr_rocket_room_closed);
    play(snd_spotlight);
}

void RocketRoom::ignite() {
    shaking = true;
    loop(snd_rumble);
    rumble(Rumble::rocket_room);
    if (auto* camera = first<Camera>()) camera->long_shake = true;
    // The flame is made at ignition and carried by its offset, just like the crew.
    fire =
        load_of(&create<Ornament>({centre().x - 66, y + sprite_height() - 2}, depth - 1, rocket_room_fire));
}

void RocketRoom::shake_down_rubble() {
    // Rearmed before the test, so the timer keeps ticking from the start of the room and rubble
    // begins within 18 frames of ignition.
    rubble_timer.arm(rubble_period);
    if (!shaking) return;
    for (int pieces = looks_random().integer(1, 3); pieces > 0; --pieces) {
        const int across = looks_random().integer(0, round_down(view_size().x) - 16);
        create<RocketRoomDebris>({left_edge(*this) + across, top_edge(*this) - 16}, 0);
    }
}

void RocketRoom::leave() {
    stop_motors(*this);
    game().checkpoint_passed = false;
    world().go_to(game().possum_mode ? "Level41" : "CutsceneSpace");
}

} // namespace sorvane
