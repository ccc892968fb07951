/*
 * Lets a hive down on a button press and turns a mustard ball that hits it into homing bees.
 * lower_hive queues the drop and the delayed hoist together; contacts swallows the ball and calls
 * release_bees, whose bees fan out by tween and then steer themselves toward the boss. Timers
 * double as locks: while lowered_timer is armed another press has no effect, and while hit_timer
 * is armed another ball has none.
 */
#include "bosses/older/boss7/hive.h"

#include <array>

#include "art/bosses/older/boss7_meadow.h"
#include "baked/sounds.h"
#include "bosses/older/boss7/boss7.h"
#include "enemies/shots/mustard_ball.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr double drop_depth = 96;
constexpr Motion dropping{18, Ease::out_bounce};
constexpr Motion hoisting{18, Ease::in_out_quad, 120};
constexpr double rope_length = 16; // while the hive is up
constexpr double flash_frames = 6;

using Swarm = std::array<Vec2, 3>;
constexpr Swarm swarm_to_left{{{-32, -48}, {0, -32}, {-64, -32}}};
constexpr Swarm swarm_to_right{{{64, -32}, {0, -32}, {32, -32}}};
constexpr Motion swarming{18, Ease::in_quad};
constexpr double gathering_frames = 36;
constexpr double homing_share = 1.0 / 16; // of the way that is left, each frame

} // namespace

MeadowTree::MeadowTree() : Actor(spr_meadow_tree) {}

Boss7Hive::Boss7Hive() : Actor(spr_boss7_hive) {}

int Boss7Hive::boss_number() const {
    return Boss7::number;
}

void Boss7Hive::on_create() {
    start_y = y;
    const auto* tree = first<MeadowTree>();
    if (!tree || x <= tree->centre().x) return;
    facing = Side::left;
    show(spr_boss7_hive_right);
}

void Boss7Hive::run_timers() {
    due(lowered_timer);
    if (due(flash_timer)) flash_white = false;
    if (due(hit_timer)) play(snd_bee_sound);
}

void Boss7Hive::lower_hive() {
    if (lowered_timer.armed()) return;
    // Both targets are measured from start_y, so repeated trips cannot drift. The hoist waits 120
    // frames and takes 18, which keeps the button locked for 138.
    tween(Property::y, start_y + drop_depth, dropping);
    tween(Property::y, start_y, hoisting);
    lowered_timer.arm(hoisting.delay + hoisting.frames);
}

void Boss7Hive::contacts() {
    auto* ball = hit_timer.armed() ? nullptr : touching<MustardBall>();
    if (!ball) return;
    ball->remove();
    play(snd_boss_hurt);
    flash_white = true;
    flash_timer.arm(flash_frames);
    hit_timer.arm(swarming.frames);
    release_bees();
}

void Boss7Hive::release_bees() {
    const Vec2 door{centre().x - 14, y + sprite_height() - 62};
    for (const Vec2 way : facing == Side::left ? swarm_to_left : swarm_to_right)
        create<Boss7Bee>(door, depth - 1, facing).move_by(way, swarming);
}

void Boss7Hive::draw(Canvas& canvas) const {
    const double bough = start_y - rope_length;
    // With start_y at 200 and a hive 80 tall, the bough is at 184: the rope spans 56 at rest and
    // 152 when the hive is 96 lower.
    const double paid_out = centre().y - bough;
    canvas.sprite(spr_boss7_hive_rope, 0, {centre().x, bough},
                  {.yscale = paid_out / spr_boss7_hive_rope.height});
    Actor::draw(canvas);
}

Boss7Bee::Boss7Bee(Side facing) : Actor(SpritePair{spr_boss7_bee_left, spr_boss7_bee_right}[facing]) {}

void Boss7Bee::on_create() {
    gathering_timer.arm(gathering_frames);
}

void Boss7Bee::step() {
    // The 36 frames of gathering outlast the 18-frame fan-out, so homing does not pull against the
    // tween.
    const auto* target = gathering_timer.armed() ? nullptr : first<Boss7>();
    if (target) place_at(position() + (target->centre() - position()) * homing_share);
}

} // namespace sorvane
