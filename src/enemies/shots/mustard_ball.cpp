/*
 * Drives a level shot that opens with a starting picture, changes to a flying one and drops puffs
 * behind it on a repeating timer. The step tests terrain, walls and platforms at the next place
 * across, and an obstacle ends it in burst. Gravity is never applied, so only hspeed carries it.
 */
#include "enemies/shots/mustard_ball.h"

#include "art/core/effects.h"
#include "art/enemies/mustard.h"
#include "baked/sounds.h"
#include "core/effects/puff.h"
#include "enemies/senses.h"
#include "mechanics/cannons/cannon.h"

namespace sorvane {
namespace {

constexpr SpritePair starting{spr_mustard_ball_left_start, spr_mustard_ball_right_start};
constexpr SpritePair flying{spr_mustard_ball_left, spr_mustard_ball_right};
constexpr double trail_period = 12;

} // namespace

MustardBall::MustardBall(Side way, double speed) : Shot(starting[way]) {
    hspeed = toward(way, speed);
}

void MustardBall::on_create() {
    trail_timer.arm(trail_period);
}

void MustardBall::run_timers() {
    if (!due(trail_timer)) return;
    // A greater depth lies further back, so the trail is drawn behind the ball. The timer is armed
    // again below, or there would be only one puff.
    puff(spr_puff_mustard, centre() - Puff::half_size, {}, depth + 1);
    trail_timer.arm(trail_period);
}

void MustardBall::step() {
    if (terrain_ahead() || stopped_by_wall() || meets_at<Platform>(next_across(*this))) return burst();
    // The starting picture plays through once. The side for the flying picture is read from the
    // one now showing, before show replaces it.
    if (starting.has(sprite_index) && on_last_frame()) show(flying[left_if(shows(starting.left))]);
}

// As a cannon ball does, it passes the cannons that fire the way it is going.
bool MustardBall::stopped_by_wall() const {
    const Vec2 way{toward(heading_side(*this), 1), 0};
    // A closed wall stops the ball unless its next box overlaps a cannon firing the same way;
    // without that exception it would burst on such a cannon.
    return wall_ahead() && !Cannon::overlaps_one_firing(box_at(next_across(*this)), way, *this);
}

void MustardBall::burst() {
    if (on_screen()) {
        play(snd_fire_out);
        const Side back = left_if(!shows(flying.left));
        // For a ball showing flying.left, back is right, so subtracting moves the point left to
        // its front end. Half a puff is held back to keep the puffs within the picture's width.
        const Vec2 nose = centre() - Vec2{toward(back, sprite_width() / 2 - Puff::half_size.x), 0};
        for (const double rise : {-16, 16}) {
            puff(spr_puff_mustard, nose - Puff::half_size, {toward(back, 16), rise}, depth - 1);
        }
    }
    remove();
}

} // namespace sorvane
