/*
 * Runs two kinds of sausage. The smaller one bounces on floors, closed walls and platforms under
 * gravity, and bursts when something blocks its way across. The big one moves level until terrain
 * stops it, then goes through a timed ending: thud, a short pause, a drop out of view and removal.
 */
#include "enemies/shots/sausages.h"

#include "art/enemies/hotdog.h"
#include "baked/sounds.h"
#include "enemies/senses.h"
#include "mechanics/switches/danger_door.h"

namespace sorvane {

HotdogSausage::HotdogSausage(Side way)
    : Shot(SpritePair{spr_hotdog_sausage_left, spr_hotdog_sausage_right}[way]) {
    set_velocity({toward(way, units(16)), -units(30)});
}

void HotdogSausage::step() {
    if (floor_probe()) {
        bounce();
        if (on_screen()) rumble_from_side(SidedRumble::small_thud);
    }
    if (wall_above_or_below()) bounce();
    if (meets_at<Platform>(next_up_or_down(*this))) bounce();
    // The way ahead is checked after the bounces, so a sausage that has just bounced can still
    // burst in the same step.
    if (obstacle_ahead()) return burst();
    fall();
}

bool HotdogSausage::obstacle_ahead() const {
    const Vec2 next = next_across(*this);
    // A danger door counts only while it passes the standing test, so other doors don't stop the
    // sausage.
    return terrain_ahead() || wall_ahead() || meets_at<Crate>(next) ||
           meets_at<DangerDoor>(next, DangerDoor::standing);
}

void HotdogSausage::bounce() {
    // The speed is set rather than reversed, so the height of a bounce doesn't depend on how fast
    // the sausage fell.
    vspeed = -units(60);
    play_on_screen(snd_bounce);
}

BigSausage::BigSausage(Side way, double speed)
    : Shot(SpritePair{spr_boss11_sausage_left, spr_boss11_sausage_right}[way]) {
    hspeed = toward(way, speed);
}

void BigSausage::on_create() {
    // The animation rate varies from about 0.7 to 1.3; a draw of 85 gives 0.85.
    image_speed = looks_random().integer(70, 130) * 0.01;
}

void BigSausage::run_timers() {
    if (due(drop_timer)) drop();
    if (due(vanish_timer)) remove();
}

void BigSausage::step() {
    // The dead flag keeps the thud to one. Otherwise the sausage, still against the terrain, could
    // arm drop_timer again on each step.
    if (!dead && terrain_ahead()) thud();
}

void BigSausage::thud() {
    dead = true;
    hspeed = 0;
    image_speed = 0;
    shake_camera(0.7);
    play(snd_big_thud);
    rumble_from_side(SidedRumble::big_thud);
    drop_timer.arm(6);
}

void BigSausage::drop() {
    // The target is the bottom edge of the view at this moment. The slide takes 30 frames and
    // removal comes at 36, so it finishes first; counted from the thud, the sausage lasts 6 + 36 =
    // 42 frames.
    tween(Property::y, view_corner().y + view_size().y, {30, Ease::in_quad});
    vanish_timer.arm(36);
}

} // namespace sorvane
