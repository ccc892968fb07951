/*
 * Runs the finale in which hero and goal dance, then fly off. dance() advances a frame counter and
 * starts the step that falls on that frame, while land_in_dance() pulls both dancers down to the
 * floor heights that exit_level() stored. Each step gives the partner the mirror image of the
 * hero's movement, if the goal dances; otherwise he dances alone. fly_off() ends the landing and
 * leaves him rising until the next room is entered.
 */
#include "core/hero/tovrik.h"

#include "baked/sounds.h"

namespace sorvane {
namespace {

// The frames on which the steps fall.
enum Beat { hop_in = 31, flip_out = 61, hop_in_again = 91, crouch = 121, lift_off = 151, leave = 265 };

constexpr double shuffle_speed = units(5);
constexpr double flight_speed = 14;
constexpr int hero_depth = -8; // in front of the cover
constexpr int partner_depth = -9;
constexpr double sparkle_period = 2.4;
constexpr double sparkle_speed = 7;
constexpr double sparkle_directions[] = {225, 315, 270};

// The dancers have a floor of their own, since the child knows nothing of gravity or terrain.
void drop_to(Actor& dancer, double floor_y) {
    // At exactly floor_y nothing happens, so a landed dancer rests there. One who is below the
    // floor but not falling is left alone, or a jump begun there would be cut off. Landing clears
    // the sideways speed too, which ends each shuffle.
    if (dancer.y < floor_y) {
        dancer.fall(feel::scene_gravity);
    } else if (dancer.y > floor_y && dancer.vspeed > 0) {
        dancer.y = floor_y;
        dancer.set_velocity({});
    }
}

} // namespace

Goal* Tovrik::dance_partner() const {
    Goal* goal = get(exit.goal);
    return goal && goal->dances() ? goal : nullptr;
}

void Tovrik::land_in_dance() {
    if (!exit.dancing || exit.fly_off_screen || !exit_animation) return;
    drop_to(*this, exit.floor_y);
    if (Goal* partner = dance_partner()) drop_to(*partner, exit.partner_floor_y);
}

void Tovrik::dance() {
    if (!exit.dancing) return;
    switch (++exit.dance_frame) {
    case hop_in:
    case hop_in_again: return dance_jump(poses().s_jump, exit.partner_side);
    case flip_out:
        cover_screen();
        depth = hero_depth;
        // This asks for the goal itself, not the dance partner, so a goal that does not dance is
        // moved as well.
        if (Goal* goal = get(exit.goal)) goal->depth = partner_depth;
        return dance_jump(poses().s_flip, opposite(exit.partner_side));
    case crouch: return dance_crouch();
    case lift_off: return fly_off();
    case leave: return go_to_next_room();
    default: return;
    }
}

void Tovrik::dance_jump(const SpritePair& pose, Side way) {
    replay(pose[exit.partner_side]);
    // take_off() keeps a faster rise, so any old speed is cleared first and the jump has its usual
    // height. The pose faces the partner whichever way he moves: with the partner on the right he
    // hops right, then flips back left still facing right.
    vspeed = 0;
    take_off();
    hspeed = toward(way, shuffle_speed);
    play(snd_jump);
    rumble(Rumble::small_thud);

    if (Goal* partner = dance_partner()) {
        partner->strike_pose(Goal::Pose::jump, opposite(exit.partner_side));
        partner->set_velocity({-hspeed, vspeed});
    }
}

void Tovrik::dance_crouch() {
    hspeed = 0;
    replay(poses().s_ground[side_shown(poses().s_idle)]);
    rumble(Rumble::small_thud);

    if (Goal* partner = dance_partner()) {
        partner->strike_pose(Goal::Pose::crouch, opposite(exit.partner_side));
        partner->hspeed = 0;
    }
}

void Tovrik::fly_off() {
    // With this set, land_in_dance() and apply_gravity() both stand aside, so the upward speed
    // below is not worn down.
    exit.fly_off_screen = true;
    vspeed = -flight_speed;
    replay(poses().s_jump[side_shown(poses().s_ground)]);
    exit.sparkle_timer.arm(sparkle_period);
    play(game().possum_mode ? snd_screech : snd_exit_noise);
    rumble(Rumble::exit);

    if (Goal* partner = dance_partner()) {
        partner->strike_pose(Goal::Pose::jump, opposite(exit.partner_side));
        partner->vspeed = -flight_speed;
    }
}

void Tovrik::scatter_sparkle() {
    exit.sparkle_timer.arm(sparkle_period);
    // The count wraps around the three directions: 225, 315, 270, then 225 again for the fourth.
    const double direction = sparkle_directions[exit.sparkles++ % std::ssize(sparkle_directions)];
    if (Actor* sparkle = create_named("star", position() - Vec2{16, 16}, hero_depth)) {
        sparkle->set_velocity(heading(direction, sparkle_speed));
    }
}

} // namespace sorvane
