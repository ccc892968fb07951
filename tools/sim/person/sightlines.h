#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/world/world.h"

// What a person sees along a run: whether the star shows long enough to tempt him, whether he could see
// himself and the landing as he left the ground on each leap over a danger, and whether a ride shows where he
// comes down.
namespace sorvane::sim {

inline constexpr int star_frames_needed = 60; // a second in view, in all

// How far a box lies outside another, and on which side; nothing if it lies within.
struct Overhang {
    int pixels = 0;
    std::string_view side; // "above", "below", "left of", "right of"
};
std::optional<Overhang> overhang(const Box& inner, const Box& outer);

// The star, drawn whole inside the view.
struct StarSighting {
    Vec2 place{};
    int frames_in_view = 0;
    long long closest_frame = 0; // counted from 1; the first frame in view, or where it came nearest
    Overhang closest{};          // how far out of view it stayed then
};

// A leap over a hazard that the view did not show as he took off: he was out of it, or the landing was.
struct BlindLanding {
    long long take_off = 0; // frames counted from 1
    long long landing = 0;
    Vec2 place{};         // where he took off
    Vec2 landing_place{}; // and where he stood again, or died
    Box landed{};         // his box there
    std::string hazard;   // the first deadly thing under his path, and its tile
    // How far out of the view at take-off he was himself, and the landing.
    std::optional<Overhang> unseen_take_off;
    std::optional<Overhang> out_of_view;
    std::optional<long long> seen_before; // frames before the landing that it first came into view
};

// His ride on a mount, and how much of it shows the first solid ground under his feet.
struct RideSighting {
    int frames = 0;
    int ground_in_view = 0;
    long long longest_blind_start = 0; // counted from 1: the longest run of ride frames without the ground
    int longest_blind = 0;

    double ground_share() const { return frames == 0 ? 1.0 : 1.0 * ground_in_view / frames; }
};

// The part of the room that the view shows.
Box view_of(const World& world);

// Follows his leaps frame by frame, from when he leaves what holds him until he stands again. It is small, so
// that the route finder can keep one with every way that it finds.
class LeapWatch {
public:
    // After every step, with the frame's number, counted from 1: a leap over a hazard that ends now, which
    // the view did not show as he took off. `seen_before` is left for the caller.
    std::optional<BlindLanding> look(const World& world, const Box& view, long long frame);

    bool in_flight() const { return flight_.has_value(); }
    long long take_off() const { return flight_ ? flight_->take_off : 0; }

private:
    struct Flight {
        long long take_off = 0;
        Vec2 place{};
        Box view{};                     // as he took off
        std::optional<Overhang> unseen; // his box, out of that view
        std::string hazard;
    };

    std::optional<BlindLanding> land(const Box& landing, long long frame);

    std::optional<Flight> flight_;
};

// Follows a run frame by frame: `look` after every step, at a world that is in a level.
class Sightlines {
public:
    void look(const World& world);

    const std::optional<StarSighting>& star() const { return star_; }
    const std::vector<BlindLanding>& blind_landings() const { return blind_; }
    const RideSighting& ride() const { return ride_; }

private:
    void watch_star(const World& world, const Box& view);
    void follow_hero(const World& world, const Box& view);
    void watch_ride(const World& world, const Box& view);

    long long frame_ = 0;
    std::optional<StarSighting> star_;
    LeapWatch leaps_;
    std::vector<Box> flight_views_; // one for each frame of the leap in hand, the take-off's first
    std::vector<BlindLanding> blind_;
    RideSighting ride_;
    int blind_run_ = 0; // ride frames in a row without the ground, up to this one
};

std::string describe(const StarSighting& star);
std::string describe(const RideSighting& ride);
std::string describe(const BlindLanding& landing);

} // namespace sorvane::sim
