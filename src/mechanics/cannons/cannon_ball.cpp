/*
 * Flies a ball straight ahead and tests where this frame's velocity would take it, so that it
 * bursts before entering an obstacle.
 */
#include "mechanics/cannons/cannon_ball.h"

#include "art/core/effects.h"
#include "baked/sounds.h"
#include "core/effects/puff.h"
#include "mechanics/cannons/cannon.h"
#include "mechanics/switches/danger_door.h"

namespace sorvane {
namespace {

constexpr double smoke_period = 12;

} // namespace

void CannonBall::on_create() {
    smoke_timer.arm(smoke_period);
}

void CannonBall::run_timers() {
    if (!due(smoke_timer)) return;
    smoke_timer.arm(smoke_period);
    puff(spr_puff_smoke, position() - Puff::half_size, {}, depth + 1);
}

void CannonBall::step() {
    if (terrain_ahead() || object_ahead())
        burst_ball();
    else if (far_outside_room())
        remove(); // it met nothing
}

bool CannonBall::terrain_ahead() const {
    const Box mine = box();
    if (way.y == 0) {
        // Only the leading edge is tested: flying right with that edge at 40 and a speed of 5, it
        // looks at column 45.
        const double column = (way.x > 0 ? mine.right : mine.left) + hspeed;
        return solid(column, mine.top) || solid(column, mine.bottom);
    }
    const double row = (way.y > 0 ? mine.bottom : mine.top) + vspeed;
    return solid(mine.left, row) || solid(mine.right, row);
}

bool CannonBall::object_ahead() const {
    const Vec2 next = position() + velocity();
    // The exception lets a shot leave the cannon that fired it, which is itself a wall.
    if (meets_at<Wall>(next, Wall::closed) && !Cannon::overlaps_one_firing(box_at(next), way, *this))
        return true;
    return meets_at<Platform>(next) || (way.y == 0 && meets_at<DangerDoor>(next, DangerDoor::standing));
}

void CannonBall::burst_ball() {
    if (on_screen()) {
        play(snd_fire_out);
        const Vec2 nose = position() + way * 8 - Puff::half_size;
        // For a shot to the right this is {0, 1}, so the puffs drift 16 back and 16 up or down.
        const Vec2 aside{way.y, way.x};
        for (const Vec2 back : {-way - aside, -way + aside}) puff(spr_puff_fire, nose, back * 16, depth - 1);
    }
    remove();
}

} // namespace sorvane
