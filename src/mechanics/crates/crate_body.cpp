/*
 * Moves a crate on behalf of the platform that owns it, which passes itself in on each call.
 * `move` sets the fall speed, cuts it at terrain, walls, crates and carriers, deals with obstacles
 * at the sides, and then seats the crate on its carrier. `set_down` has to come first, because it
 * records the height that `lowest_seat` may hold the crate to. `float_on_water` belongs after
 * `move`, since it corrects the speed that `move` leaves.
 */
#include "mechanics/crates/crate_body.h"

#include <algorithm>

#include "baked/sounds.h"
#include "mechanics/crates/crates.h"
#include "mechanics/platforms/platform1.h"
#include "mechanics/stopping.h"

namespace sorvane {
namespace {

constexpr int landing_depth = 8; // how far its bottom may be past a platform's top
constexpr int seat_depth = 2;
constexpr int snap_grid = 16;
constexpr double friction = units(1);
constexpr double unblocking_fall_speed = 2;

// A crate's passengers overlap it, and must not hold it back.
bool is_passenger(const Platform& other, const Platform& self) {
    const auto* crate = dynamic_cast<const WoodenCrate*>(&other);
    return crate && crate->rides(self);
}

bool is_underfoot(const Platform& other, const Platform& self) {
    // y grows downwards: with the crate's bottom at 100, a top at 92 still counts as underfoot and
    // one at 91 does not.
    return self.bbox_bottom() - landing_depth <= other.y;
}

bool meets_objects_vertically(Platform& self) {
    const auto firm = [&](const Platform& other) {
        if (dynamic_cast<const Crate*>(&other)) return !is_passenger(other, self);
        return dynamic_cast<const CrateFloor*>(&other) && is_underfoot(other, self);
    };
    // Kept in a variable so that `||` cannot skip the platform test; either of the two may shorten
    // the fall.
    const bool on_wall = stop_at<Wall>(self, axis::down, self.vspeed, Wall::closed);
    return stop_at<Platform>(self, axis::down, self.vspeed, firm) || on_wall;
}

} // namespace

void CrateBody::tunables(Tunables& list) {
    list.add("has_spring", has_spring);
    list.add("boss14_barrel", boss14_barrel);
    list.add("not_in_vellip_mode", not_in_vellip_mode);
    list.add("can_make_noise", can_make_noise);
    list.add("stay_above_start_y", stay_above_start_y);
}

void CrateBody::set_down(Platform& self) {
    start_y = self.y;
    if (not_in_vellip_mode && self.game().possum_mode) self.remove();
}

void CrateBody::move(Platform& self) {
    if (stop_floater)
        self.vspeed = 0;
    else if (self.game().stage_type == StageType::space)
        self.fall(acceleration(0.9), standard_fall_limit / 2);
    else
        self.fall();

    // These results are stored before they are combined, because each call may also stop the fall
    // and must run.
    on_tile = meets_terrain_vertically(self);
    const bool on_object = meets_objects_vertically(self);
    const bool carried = finds_carrier(self);
    stop_at_sides(self);
    track_ground(self, on_tile || on_object || carried);
    rider.settle();
    ride(self);
    self.hspeed = approach(self.hspeed, 0.0, friction);
}

// It is not moved onto the tile: the next frames close the gap.
bool CrateBody::meets_terrain_vertically(Platform& self) {
    const Box box = self.box();
    // A bottom at 100 falling at 2.3 looks at row 103, so a part of a pixel is enough to meet the
    // tile.
    const int row = (self.vspeed > 0 ? box.bottom : box.top) + round_up(self.vspeed);
    if (!self.solid(box.left, row) && !self.solid(box.right, row)) return false;
    self.vspeed = 0;
    ground_y = self.y;
    return true;
}

bool CrateBody::finds_carrier(Platform& self) {
    if (hit_stop) return false;
    const auto carries = [&](const Platform& other) {
        // Crate floors and big crates stop a fall in `meets_objects_vertically`, but they do not
        // become carriers.
        return is_underfoot(other, self) && !dynamic_cast<const CrateFloor*>(&other) &&
               !dynamic_cast<const BigCrate*>(&other);
    };
    // Only what it rests on, or is about to fall onto: never what passes below a floor it stands on.
    const Vec2 resting{self.x, self.y + std::max(self.vspeed, 0.0) + 1};
    Platform* carrier = self.meets_at<Platform>(resting, carries);
    if (!carrier) return false;
    self.vspeed = 0;
    rider.land(self, *carrier);
    return true;
}

void CrateBody::stop_at_sides(Platform& self) {
    meet_terrain_sideways(self);
    if (self.hspeed < 0 || self.vspeed > unblocking_fall_speed) blocked_right = false;
    if (self.hspeed > 0 || self.vspeed > unblocking_fall_speed) blocked_left = false;
    if (blocked_ahead(self)) self.hspeed = 0;
    meet_objects_sideways(self);
}

void CrateBody::meet_terrain_sideways(Platform& self) {
    const Box box = self.box();
    // Looks one pixel past the edge as well: a right side at 63 moving at 2 tests column 66.
    const double column = (self.hspeed > 0 ? box.right + 1 : box.left - 1) + self.hspeed;
    if (!self.solid(column, box.top) && !self.solid(column, box.bottom)) return;
    // Set before the speed is cleared, because `blocked_ahead` picks the side by the sign of
    // `hspeed`, and zero counts as left.
    blocked_ahead(self) = true;
    self.x = to_pixel(self.x / snap_grid) * snap_grid; // which leaves it flush with the tile
    self.hspeed = 0;
}

void CrateBody::meet_objects_sideways(Platform& self) {
    // Bound before `stop_at` can change the speed: a crate cut from 3 to 0 would otherwise be
    // marked as blocked on the left.
    bool& blocked = blocked_ahead(self);
    const auto in_the_way = [&](const Platform& other) { return !is_passenger(other, self); };
    if (stop_at<Wall>(self, axis::across, self.hspeed, Wall::closed) ||
        stop_at<Platform>(self, axis::across, self.hspeed, in_the_way)) {
        blocked = true;
    } else {
        blocked_left = false;
        blocked_right = false;
    }
}

void CrateBody::track_ground(Platform& self, bool ground_check) {
    if (ground_check && !on_ground) {
        // Landing on a carrier silences the crate from then on, as this line can only turn the
        // flag off. `on_ground` starts out true, so a crate placed at rest makes no thud either.
        can_make_noise = can_make_noise && !rider.on_platform;
        if (can_make_noise) self.play(snd_thud);
    }
    on_ground = ground_check;
}

void CrateBody::ride(Platform& self) {
    const Platform* carrier = rider.on_platform ? self.get(rider.current_platform) : nullptr;
    if (!carrier) return;

    const Vec2 corner = carrier->riding_corner();
    // A crate at rest keeps its offset from the carrier's corner, while a sliding one keeps its
    // own x. With the corner at (100, 200), an offset of 12 and a height of 32, the seat is (112,
    // 170), which overlaps the carrier by 2.
    Vec2 seat{is_zero(self.hspeed) ? corner.x + rider.platform_pos_x : self.x,
              corner.y - self.sprite_height() + seat_depth};
    if (!carrier->rotator_object) seat.y = lowest_seat(seat.y);
    rider.carry(self, *carrier, seat);
    // Taken from where the crate ended up, so that a push along the carrier becomes the new
    // resting offset.
    if (!carrier->rotator_object) rider.platform_pos_x = self.x - corner.x;
}

double CrateBody::lowest_seat(double seat_y) const {
    // The smaller y is the higher one: with a start at 200, a seat at 210 is raised to 200. This
    // limit takes the place of the one from the ground.
    if (stay_above_start_y) return std::min(seat_y, start_y);
    return on_tile ? std::min(seat_y, ground_y) : seat_y;
}

void CrateBody::float_on_water(Platform& self) {
    const auto* water = self.first<WaterSurface>();
    if (stop_floater || !water) return;

    // Half of it stays under: a surface at 300 and a height of 64 put its top at 268.
    const double afloat_y = water->surface_y() - self.sprite_height() / 2;
    if (self.y + self.vspeed > afloat_y) {
        self.y = afloat_y;
        self.vspeed = 0;
    }
    const Box box = self.box();
    // Looks two pixels above both top corners. Once set, this ends floating, and `move` then holds
    // the fall speed at zero.
    stop_floater = self.solid(box.left, box.top - 2) || self.solid(box.right, box.top - 2);
    if (stop_floater) self.vspeed = 0;
}

void CrateBody::stop_riding() {
    // From here on `finds_carrier` refuses every carrier, so the crate cannot board the same one
    // again in the next frame.
    hit_stop = true;
    rider.on_platform = false;
}

} // namespace sorvane
