#pragma once

#include "core/roles/rider.h"

namespace sorvane {

// How a crate falls, stacks, rides, floats and is stopped. It is handed the platform that it is the body of.
class CrateBody {
public:
    void tunables(Tunables& list);
    // From the owner's `on_create`.
    void set_down(Platform& self);

    // A frame of falling, riding and sliding.
    void move(Platform& self);
    // Cuts a sideways speed short at whatever is in the way.
    void stop_at_sides(Platform& self);
    void float_on_water(Platform& self);
    void stop_riding();

    bool rides(const Platform& carrier) const {
        return rider.on_platform && rider.current_platform.handle() == carrier.handle();
    }

    bool has_spring = false;
    bool boss14_barrel = false;
    bool on_ground = true;
    bool blocked_left = false;
    bool blocked_right = false;

private:
    bool meets_terrain_vertically(Platform& self);
    bool finds_carrier(Platform& self);
    void meet_terrain_sideways(Platform& self);
    void meet_objects_sideways(Platform& self);
    void track_ground(Platform& self, bool ground_check);
    void ride(Platform& self);
    // Its seat, no lower than its own ground lets it sit.
    double lowest_seat(double seat_y) const;
    bool& blocked_ahead(const Platform& self) { return self.hspeed > 0 ? blocked_right : blocked_left; }

    bool not_in_vellip_mode = false;
    bool can_make_noise = false;
    bool stay_above_start_y = false;

    Rider rider;
    double start_y = 0;
    double ground_y = 0; // where it last rested on terrain
    bool on_tile = false;
    bool stop_floater = false; // the water has pressed it against a ceiling, for good
    bool hit_stop = false;
};

} // namespace sorvane
