#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

constexpr Vec2 across{1, 0};
constexpr Vec2 down{0, 1};
constexpr int landing_depth = 8;      // how far his feet may be past a platform's top
constexpr int riding_depth_bonus = 5; // and how much further once he is on one
constexpr int possum_landing_reach = 2;
constexpr int seat_depth = 2; // he stands this far into a platform, which keeps him in touch with it
constexpr int ceiling_overlap = 4;

} // namespace

void Tovrik::meet_walls_vertically() {
    const Wall* wall = meets_at<Wall>({x, y + vspeed}, Wall::closed);
    if (!wall) return;

    close_in(down, vspeed, [&](Vec2 at) { return box_at(at).overlaps(wall->box()); });
    const bool overhead = wall->y < y;
    if (!overhead || vspeed < 0) vspeed = 0;
    // A wall's underside counts as ground too, which gives back the double jump. Levels rely on it.
    jump.ground_check = true;
}

void Tovrik::meet_ceilings() {
    if (vspeed >= 0) return;
    const double reach = mask->box.right - ceiling_overlap;
    const auto well_under = [&](const Ceiling& ceiling) {
        const Box span = dynamic_cast<const Instance&>(ceiling).box();
        return x > span.left - reach && x < span.right + reach;
    };
    if (meets_at<Ceiling>({x, static_cast<double>(bbox_top())}, well_under)) vspeed = 0;
}

void Tovrik::sense_objects_below() {
    if (vspeed <= 0) return;
    const Vec2 below{x, y + vspeed + feel::ground_sensor_reach};
    const auto underfoot = [&](const Actor& object) { return bbox_bottom() < object.y; };
    const auto closed_underfoot = [&](const Wall& wall) { return !wall.open && underfoot(wall); };
    if (meets_at<Platform>(below, underfoot) || meets_at<Wall>(below, closed_underfoot))
        jump.ground_near = true;
}

void Tovrik::land_on_platform() {
    if (vspeed < 0) return;
    const int highest_top = bbox_bottom() - landing_depth - platform_threshold;
    Platform* best = nullptr;
    meets_at<Platform>({x, y + vspeed + (game().possum_mode ? possum_landing_reach : 0)}, [&](Platform& met) {
        const bool catches = met.bbox_top() >= highest_top && met.bears_hero();
        if (catches && (!best || met.landing_rank() > best->landing_rank())) best = &met;
        return false;
    });
    if (!best) return;

    vspeed = 0;
    jump.ground_check = true;
    rider.land(*this, *best);
    best->on_hero_landing();
}

void Tovrik::track_platform() {
    const bool was_on = rider.on_platform;
    rider.settle();
    if (rider.on_platform != was_on) platform_threshold = rider.on_platform ? riding_depth_bonus : 0;
    if (rider.on_platform && !was_on) {
        jump.hang = 0;
        jump.amnesty = feel::coyote_time;
    }

    const Platform* platform = rider.on_platform ? get(rider.current_platform) : nullptr;
    platform_x_speed_offset = platform ? platform->speed_for_riders() : 0;
}

void Tovrik::meet_walls_sideways() {
    if (meets_at<Wall>({x + hspeed, y}, Wall::closed)) {
        close_in(across, hspeed, [&](Vec2 at) { return meets_at<Wall>(at, Wall::closed); });
        hspeed = 0;
        rider.on_platform = false;
    }

    const auto bars_him = [&](const Barrier& barrier) { return barrier.bars(*this); };
    if (const Barrier* barrier = meets_at<Barrier>({x + hspeed, y}, bars_him)) {
        close_in(across, hspeed, [&](Vec2 at) { return meets_at<Barrier>(at, bars_him); });
        hspeed = 0;
        if (barrier->knocks_off_platform()) rider.on_platform = false;
    }
}

// Standing still he keeps his place on the platform exactly; walking, he measures it afresh.
void Tovrik::ride_platform() {
    const Platform* platform = get(rider.current_platform);
    if (jump.rising || springing || !rider.on_platform || !platform) return;

    const Vec2 corner = platform->riding_corner();
    Vec2 seat{x, corner.y - mask->height / 2.0 + seat_depth};
    if (is_zero(hspeed) && !(platform->rotator_object && steering))
        seat.x = corner.x + rider.platform_pos_x;
    else if (!platform->rotator_object)
        rider.platform_pos_x = x - corner.x;
    rider.carry(*this, *platform, seat);
}

// While he rides, it is his mount's touch that counts.
void Tovrik::touch_hazards() {
    if (riding) return;
    const auto deadly = [](const Hazard& hazard) { return !hazard.spares_hero(); };
    if (const Hazard* hazard = meets_at<Hazard>(position(), deadly)) die_of(*hazard);
}

} // namespace sorvane
