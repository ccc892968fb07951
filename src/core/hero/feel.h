#pragma once

#include "core/units.h"

// The figures that make the hero feel as he does. Every level is built to them.
namespace sorvane::feel {

// Running, in pixels a frame.
inline constexpr double run_speed = units(16);
inline constexpr double pushing_speed = units(9);
inline constexpr double air_bonus = acceleration(2); // he is a little faster in the air
inline constexpr double friction = acceleration(2);
inline constexpr double spring_drag = acceleration(0.3);
inline constexpr double spring_brake = acceleration(0.8);

// Shares of the running speed.
inline constexpr double riding_pace = 1.5;
inline constexpr double hanging_pace = 0.5;
inline constexpr double quicksand_pace = 0.05;
inline constexpr double possum_pace = 3;

// The possum gathers speed instead of having it at once.
inline constexpr double possum_ground_gain = units(2);
inline constexpr double possum_air_gain = units(1);
inline constexpr double possum_air_turn = units(4);
inline constexpr double skid_speed = units(8);

// Jumping and falling.
inline constexpr double jump_speed = units(46);
inline constexpr double riding_jump_speed = units(79);
inline constexpr double released_jump_speed = units(20); // what is left of a rise when the button is let go
inline constexpr double gravity_speed = standard_fall_limit;
inline constexpr double sea_gravity = acceleration(0.9);
inline constexpr double riding_gravity = acceleration(1.7);
inline constexpr double scene_gravity = units(2); // of his fall in death, and added in the dance
inline constexpr double ground_sensor_reach = 16; // this near the ground, a press waits for the landing

// Forgiveness, in frames.
inline constexpr int apex_hang = 6;
inline constexpr int coyote_time = 8;
inline constexpr double coyote_speed = units(14); // a slower drop off a ledge gets no grace
inline constexpr int jump_buffer = 16;
inline constexpr int wall_stick = 10;
inline constexpr int wall_repel = 20;

} // namespace sorvane::feel
