#pragma once

#include <cstdint>
#include <optional>

#include "core/hero/feel.h"
#include "core/hero/gaze.h"
#include "core/hero/wardrobe.h"
#include "core/roles/goal.h"
#include "core/roles/holds.h"
#include "core/roles/rider.h"

namespace sorvane {

// What bears him up, as one who watches him play would tell it.
enum class Footing : std::uint8_t {
    out_of_play, // still in the ground, or past the goal
    fallen,      // dead
    held,        // he stands, or something holds or carries him
    bounced,     // riding, his mount has landed in this frame, on the ground or a pad, and up they go again
    airborne,
};

// The hero. His origin is his centre. `step` in tovrik.cpp lists his frame;
// each group of private functions below is defined in the file it names.
class Tovrik final : public Actor {
public:
    static constexpr std::string_view name = "tovrik";

    Tovrik();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;
    void end_step() override;

    // The attempt's ends. A death that names no cause throws him to the left.
    void die();
    void die_of(const Actor& cause);
    void exit_level();

    // For the burger villain's goals, which take him in hand themselves.
    void reach_goal(Goal& reached, double place_x, Vec2 framing);
    void begin_exit_ride();
    void cover_screen_in(double frames) { cover_timer.arm(frames); }

    // For his mount, when he has climbed up.
    void sit_on(const Mount& seat, const Sprite& pose);
    bool rides(const Mount& seat) const { return riding && get(mount) == &seat; }
    // For a pad, when it throws him. On his mount that is one more bounce.
    void thrown_by_pad();

    // For a big bubble; false if he is in one already.
    bool enter_bubble();
    void pop_bubble();

    // For a talk: he stands and listens.
    void stand_still();

    Footing footing() const;

    const Wardrobe& poses() const { return Wardrobe::of(game().possum_mode); }
    bool shows_landing() const { return poses().s_ground.has(sprite_index); }
    bool on_platform() const { return rider.on_platform; }
    bool in_cannon() const { return cannon.inside; }
    bool climbing() const { return grip.climbing; }
    bool in_quicksand() const { return sand.inside; }

    bool has_entered = false; // he is out of the ground
    bool dead = false;
    bool exiting = false;        // he has touched the goal
    bool exit_animation = false; // he stands beside it
    bool star_collected = false;
    bool show_possum_message = false;

    std::optional<Side> steering; // the direction held
    Side facing = Side::right;
    bool on_ground = false;
    bool gravity_on = true;
    bool can_double_jump = true;
    bool springing = false;  // thrown by a pad: letting go of the button does not cut the rise
    bool big_spring = false; // thrown sideways too: he keeps his momentum
    bool riding = false;
    bool in_bubble = false;
    Rider rider;
    Gaze gaze;

private:
    // tovrik.cpp
    void move_vertically();
    void move_on_ground();
    void fit_mask();
    void breathe();

    // emergence.cpp
    void lie_buried();
    void emerge();
    void finish_emerging();

    // jumping.cpp
    void press_jump();
    void release_jump();
    bool held() const;
    bool has_footing() const;
    double jump_speed() const;
    void take_off(int hang = feel::apex_hang);
    void leave_ground();
    void ground_jump();
    void double_jump();
    void buffered_jump();
    void apply_gravity();
    void track_ground();
    void land();
    void thud();
    void spend_coyote_time();

    // running.cpp
    double run_speed() const { return push.pushing_crate ? feel::pushing_speed : feel::run_speed; }
    void steer();
    void run_toward(Side side);
    void coast_toward(Side side);

    // terrain.cpp
    void meet_terrain_vertically();
    void snap_to_band();
    void descend_to_floor();
    bool fits_at(Vec2 at) const; // his box meets no terrain there
    void meet_terrain_sideways();
    bool wall_beside(double column) const;
    void meet_terrain_overhead();

    // solid_objects.cpp
    void meet_walls_vertically();
    void meet_ceilings();
    void sense_objects_below();
    void land_on_platform();
    void track_platform();
    void meet_walls_sideways();
    void ride_platform();
    void touch_hazards();

    // pushing.cpp
    void meet_crates();
    void lean_on(Crate& crate);
    void run_pushing_timers();

    // cannon.cpp
    void touch_cannons();
    void enter_cannon(BarrelSensor& sensor, Barrel& barrel);
    void launch_from_cannon();
    void shoot_out();
    void run_cannon_timers();
    void fly_from_cannon();

    // climbing.cpp
    void touch_holds();
    void track_grip();
    void grab(const Actor& hold);
    void let_go();
    void count_down_drop();
    void hang_from_hook();

    // quicksand.cpp
    void touch_quicksand();
    void sink();
    void track_quicksand();
    void jump_out_of_quicksand();

    // riding.cpp
    void touch_mounts();
    void bounce_on_mount();
    void dismount_ride();
    void turn_with_mount();
    void carry_mount();

    // possum.cpp
    void slide_down_walls();
    void slide_along(Side side);
    void jump_off_wall();
    void skid();

    // poses.cpp
    void choose_pose();
    void choose_moving_pose();
    void choose_climbing_pose();
    void finish_landing_pose();
    void settle_beside_goal();
    Side side_shown(const SpritePair& pose) const { return left_if(shows(pose.left)); }

    // death.cpp
    void perish(Side thrown);
    void cover_screen();

    // exit.cpp
    void touch_goal();
    void walk_to_place();
    void record_clear();
    void go_to_next_room();

    // dance.cpp
    void land_in_dance();
    void dance();
    void dance_jump(const SpritePair& pose, Side way);
    void dance_crouch();
    void fly_off();
    void scatter_sparkle();
    Goal* dance_partner() const;

    struct Jump {
        int amnesty = 0; // frames of coyote time left
        int hang = 0;    // frames of hover left at the top
        int buffer = 0;  // frames that an early press still counts for
        bool rising = false;
        bool ground_check = false; // this frame's vertical pass met the ground
        bool ground_near = false;
        double fall_timer = 0;
    } jump;

    struct Push {
        Ref<Crate> current_crate;
        bool pushing_crate = false;
        int crate_release_delay = 0;
        bool step_1 = false;
        Timer sweat_timer;
        Timer footstep_timer;
    } push;

    struct Cannon {
        Ref<Barrel> barrel;
        Ref<BarrelSensor> sensor;
        bool inside = false;
        bool follow = false;
        bool leaving = false; // fired, and still within reach of a barrel's mouth
        bool sensor_check = false;
        bool flying = false;
        int flight_left = 0;
        Timer load_timer;
        Timer settle_timer;
        Timer vanish_timer;
        Timer shot_timer;
    } cannon;

    struct Grip {
        bool climbing = false;
        bool check = false;
        Ref<Actor> touched;
        double climbing_y = 0;
        int drop_left = 0; // frames until he may grab again
        bool on_hook = false;
        bool left_hook = false;
        Ref<Hanger> last_hook;
        Timer hold_timer; // he cannot let go until it has run out
    } grip;

    struct Sand {
        bool inside = false;
        bool check = false;
        double surface_y = 0;
        int immune_left = 0;
    } sand;

    struct Ride {
        bool begun = false; // one ride an attempt
        bool ejecting = false;
        int bounce_frame = -1; // the room's frame of her last bounce
        Timer quiet_timer;     // the first landings make no noise
    } ride;

    struct Slide {
        std::optional<Side> clinging; // outlasts the touch, for the wall jump
        std::optional<Side> touching;
        int stick_left = 0;
        int repel_left[2]{}; // by side: frames for which holding that way is ignored
        bool skidding = false;
    } slide;

    struct Exit {
        Ref<Goal> goal;
        double place_x = 0;
        int frames_walked = 0;
        bool riding_out = false; // carried off by his goal, with no dance
        bool dancing = false;
        int dance_frame = 0;
        Side partner_side = Side::right;
        double floor_y = 0;
        double partner_floor_y = 0;
        bool fly_off_screen = false;
        int sparkles = 0;
        Timer sparkle_timer;
    } exit;

    Ref<Mount> mount;
    double platform_x_speed_offset = 0;
    int platform_threshold = 0; // how much further he may sink into a platform and still be caught by it
    bool entrance_tween = false;
    Timer entrance_timer;
    Timer cover_timer;
    Timer restart_timer;
    Timer breath_timer;
};

} // namespace sorvane
