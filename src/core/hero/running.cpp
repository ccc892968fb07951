/*
 * Sets the hero's sideways speed from the steering. steer() chooses between slowing down, coasting
 * after a big throw and running, where the pace depends on what he stands on or hangs from.
 */
#include "core/hero/tovrik.h"

#include <algorithm>

namespace sorvane {

void Tovrik::steer() {
    // Steering toward a wall he has just jumped from counts as no steering.
    if (!steering || slide.repel_left[static_cast<int>(*steering)] > 0) {
        hspeed = approach(hspeed, 0.0, big_spring ? feel::spring_drag : feel::friction);
    } else if (big_spring && !rider.on_platform && magnitude(hspeed) > run_speed() + feel::air_bonus) {
        coast_toward(*steering);
    } else {
        big_spring = false;
        run_toward(*steering);
    }
}

// Thrown faster than he can run, he can only lean with the throw or against it.
void Tovrik::coast_toward(Side side) {
    const double pace = run_speed();
    double along = toward(side, hspeed);
    // Leaning against the throw brakes by spring_brake; leaning with it costs just spring_drag, so
    // he keeps his speed longer.
    if (along < pace) along = std::min(pace, along + feel::spring_brake);
    if (along > -pace) along = std::max(-pace, along - feel::spring_drag);
    hspeed = toward(side, along);
}

void Tovrik::run_toward(Side side) {
    const double pace = toward(side, run_speed());
    const double carried = platform_x_speed_offset;
    const auto gather_speed = [&](double gain) {
        // Measured along the steered side, so one min() serves both ways: at a pace of units(16)
        // on still ground the limit is units(48), left or right.
        const double limit = toward(side, carried + feel::possum_pace * pace);
        hspeed = toward(side, std::min(toward(side, hspeed) + gain, limit));
    };

    if ((on_ground || rider.on_platform) && !riding) {
        if (game().possum_mode)
            gather_speed(feel::possum_ground_gain);
        else
            hspeed = carried + pace;
    } else if (riding) {
        hspeed = feel::riding_pace * pace;
    } else if (sand.inside) {
        hspeed = feel::quicksand_pace * pace;
    } else if (grip.climbing || in_bubble) {
        hspeed = feel::hanging_pace * pace;
    } else if (game().possum_mode) {
        gather_speed(toward(side, hspeed) < 0 ? feel::possum_air_turn : feel::possum_air_gain);
    } else {
        hspeed = carried + pace + toward(side, feel::air_bonus);
    }
}

} // namespace sorvane
