/*
 * Moves a boss between standing, being thrown up by a hit, and dropping through a trapdoor.
 * Landing ends a hit through `recover`, which also clears `falling` and gives the buttons back. A
 * hole starts with `mind_holes`, which hangs the boss in the air until the timers in `run_timers`
 * let gravity have it again.
 */
#include "bosses/walking_boss.h"

#include "baked/sounds.h"
#include "bosses/boss_button.h"
#include "bosses/landing.h"
#include "mechanics/switches/opening_block.h"

namespace sorvane {
namespace {

constexpr int amnesty_frames = 4;
constexpr double hole_tolerance = 1;
// Both timers start together, so the dropping picture shows for the last 30 - 24 = 6 frames of the
// hang.
constexpr double teeter_frames = 24;
constexpr double hang_frames = 30;
constexpr double drop_speed = units(100);

} // namespace

void WalkingBoss::on_create() {
    Boss::on_create();
    starting_y = y;
    stride_start = x;
}

void WalkingBoss::run_timers() {
    if (!on_ground) --ground_amnesty;
    Boss::run_timers();
    // `drop_pose` is null until the first teeter, which sets it before it arms this timer.
    if (due(pose_timer)) show((*drop_pose)[facing]);
    if (due(drop_timer)) {
        no_gravity = false;
        vspeed = drop_speed;
    }
}

void WalkingBoss::keep_to_floor() {
    const bool on_tiles = meets_floor_tiles();
    if (on_tiles) ground_amnesty = amnesty_frames;
    if (settles_on_wall() || on_tiles)
        land();
    else if (ground_amnesty == 0)
        on_ground = false;
}

bool WalkingBoss::meets_floor_tiles() const {
    // Looks at the row that this frame's speed will reach, under the two bottom corners only.
    const int row = bbox_bottom() + round_up(vspeed);
    return solid(bbox_left(), row) || solid(bbox_right(), row);
}

bool WalkingBoss::settles_on_wall() {
    const auto walled_at = [&](Vec2 at) { return meets_at<Wall>(at, Wall::closed) != nullptr; };
    // A living boss below its floor line ignores walls, so it can go on down a hole. A dead one
    // lands on them at any height.
    if (vspeed <= 0 || (!dead && y > starting_y) || !walled_at({x, y + vspeed})) return false;
    close_in({0, 1}, vspeed, walled_at);
    vspeed = 0;
    return true;
}

void WalkingBoss::land() {
    if (hurt) recover();
    if (!on_ground) vspeed = 0;
    on_ground = true;
}

void WalkingBoss::recover() {
    falling = false;
    hurt = false;
    // Undoes what `mind_holes` did to the buttons. It comes before `on_hurt_landing`, where a dead
    // boss leaves its remains.
    for (BossButton& button : all<BossButton>()) button.disable = false;
    show((*walk)[facing]);
    thud(*this, 1);
    rumble_from_side(SidedRumble::big_thud);
    on_hurt_landing();
}

void WalkingBoss::fall_to_floor_line() {
    if (y < starting_y) fall(standard_gravity, gravity_speed);
    // Exactly on the line there is neither gravity nor a landing.
    if (y <= starting_y) return;

    // This is a landing too, or a boss placed a little above its floor would stay hurt for ever.
    y = starting_y;
    vspeed = 0;
    land();
}

void WalkingBoss::fall_through_hole() {
    if ((falling || hurt) && !no_gravity) fall(standard_gravity, gravity_speed);
    if (!falling && !hurt && !dead && y < starting_y) y = starting_y;
}

void WalkingBoss::mind_holes(const SpritePair& teetering, const SpritePair& dropping) {
    for (OpeningBlock& block : all<OpeningBlock>()) {
        if (!go || !is_trapdoor(block)) continue;
        if (block.boss_hole_sensor && block.open && has_come_to(block.x)) {
            x = block.x;
            hspeed = 0;
            for (BossButton& button : all<BossButton>()) button.disable = true;
            // `falling` stays set after the first teeter, so the timers are not started afresh on
            // every frame over the hole.
            if (!falling) teeter(teetering, dropping);
        }
        if (hurt && y < starting_y) block.close_block();
    }
    // Kept until the end, because `has_come_to` needs the x of the frame before.
    stride_start = x;
}

bool WalkingBoss::is_trapdoor(const OpeningBlock& block) const {
    return block.kind_name() == ButtonBlock::name;
}

// A stride is wider than the tolerance, so stepping across the spot counts too.
bool WalkingBoss::has_come_to(double hole_x) const {
    // With a hole at 100, a stride from 97 to 103 ends 3 away, outside the tolerance, but its ends
    // lie on different sides, so it counts.
    return magnitude(hole_x - x) <= hole_tolerance || (stride_start < hole_x) != (x < hole_x);
}

void WalkingBoss::teeter(const SpritePair& teetering, const SpritePair& dropping) {
    vspeed = 0;
    falling = true;
    no_gravity = true;
    show(teetering[facing]);
    play(snd_boss_voice_e_high);
    drop_pose = &dropping;
    pose_timer.arm(teeter_frames);
    drop_timer.arm(hang_frames);
}

} // namespace sorvane
