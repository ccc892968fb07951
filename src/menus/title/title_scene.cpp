/*
 * Supplies the title's still camera, its clouds and its drifting leaves. The camera sets the view
 * once, on creation; a leaf steers itself by two timers of different length.
 */
#include "menus/title/title_scene.h"

#include "art/menus/title.h"

namespace sorvane {
namespace {

constexpr double drift_period = 6;
constexpr double turn_period = 48;

} // namespace

Vec2 room_middle(const World& world) {
    return {world.room_width() / 2, world.room_height() / 2};
}

void TitleCamera::on_create() {
    place_at(room_middle(world()) - Vec2{0, 24});
    // Half a view up and to the left, so that the camera's position is the middle of the picture.
    set_view_corner(position() - view_size() / 2);
}

TitleLeaf::TitleLeaf() : Actor(spr_title_leaf) {}

void TitleLeaf::on_create() {
    hspeed = units(looks_random().integer(-20, -10));
    sinking = looks_random().one_in(2);
    drift_timer.arm(drift_period);
    turn_timer.arm(turn_period);
}

void TitleLeaf::run_timers() {
    if (due(drift_timer)) {
        drift_timer.arm(drift_period);
        // Small steps towards the wanted speed make a turn gradual.
        vspeed = approach(vspeed, units(sinking ? 4 : -4), units(0.1));
    }
    if (due(turn_timer)) {
        turn_timer.arm(turn_period);
        // One chance in three every 48 frames: a turn about every 144 frames on average.
        if (looks_random().one_in(3)) sinking = !sinking;
    }
    // A wide view reaches past the room's left edge.
    if (x + sprite_width() < game().camerax) remove();
}

TitleBackClouds::TitleBackClouds() : Actor(spr_title_back_clouds) {}

} // namespace sorvane
