/*
 * Measures what the view shows along a run: the star, the landings of leaps over hazards, and the
 * ground under a ride. Sightlines::look gives its three watches the same view and frame number, so
 * their results can be compared. LeapWatch keeps only the leap in hand, with the view at take-off;
 * follow_hero adds the views since then, from which it works out when the landing place first
 * showed. Boxes include their last pixel, hence the -1 on far edges.
 */
#include "sim/person/sightlines.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/hero/tovrik.h"
#include "core/roles/goal.h"
#include "core/roles/solidity.h"
#include "game/game.h"

namespace sorvane::sim {
namespace {

int tile_of(double pixel) {
    return round_down(pixel / tile_size);
}

std::string tile_text(Vec2 at) {
    return "tile " + std::to_string(tile_of(at.x)) + "," + std::to_string(tile_of(at.y));
}

std::string seconds_text(int frames) {
    // Rounds to the nearest hundredth at 60 frames a second: 65 frames give 6530 / 60 = 108, or
    // "1.08 s". Adding 100 and dropping the first digit keeps the zero of "08".
    const int hundredths = (frames * 100 + 30) / 60;
    const std::string fraction = std::to_string(100 + hundredths % 100).substr(1);
    return std::to_string(hundredths / 100) + "." + fraction + " s";
}

// Its picture, not its collision box: what the player sees.
Box drawn_box(const Instance& instance) {
    if (!instance.sprite_index) return instance.box();
    const Sprite& sprite = *instance.sprite_index;
    const double left = instance.x - sprite.origin_x * instance.xscale;
    const double top = instance.y - sprite.origin_y * instance.yscale;
    const double right = left + instance.sprite_width();
    const double bottom = top + instance.sprite_height();
    // A negative scale can swap the edges, so they are put in order first.
    return {to_pixel(std::min(left, right)), to_pixel(std::min(top, bottom)),
            to_pixel(std::max(left, right)) - 1, to_pixel(std::max(top, bottom)) - 1};
}

// Held, or dead: either ends a leap.
bool supported(const Tovrik& hero) {
    const Footing footing = hero.footing();
    return footing == Footing::held || footing == Footing::fallen;
}

// On his mount every landing, on the ground or a pad, throws him up again within the frame: one leap ends,
// and the next begins.
bool bounced_on_mount(const Tovrik& hero) {
    return hero.footing() == Footing::bounced;
}

bool in_play(const Tovrik& hero) {
    return hero.footing() != Footing::out_of_play;
}

// From his feet down to the first solid tile under any of his columns, or the room's bottom.
Box ground_below(const World& world, const Box& body) {
    const TileMap& tiles = world.tiles();
    const int first_row = std::max(0, tile_of(body.bottom + 1));
    for (int row = first_row; row < tiles.rows(); ++row) {
        for (int column = tile_of(body.left); column <= tile_of(body.right); ++column) {
            if (tiles.solid_tile(column, row))
                return {body.left, body.bottom, body.right, row * tile_size - 1};
        }
    }
    // Over a pit the box reaches the room's bottom, so a hazard down there counts as under him.
    return {body.left, body.bottom, body.right, tiles.rows() * tile_size - 1};
}

std::string hazard_under(const World& world, const Tovrik& hero) {
    const auto deadly = [](const Hazard& hazard) { return !hazard.spares_hero(); };
    const Hazard* found = world.overlapping<Hazard>(ground_below(world, hero.box()), &hero, deadly);
    if (!found) return {};
    // The tile is in his column, not the hazard's, and no higher than his own top: a hazard that
    // begins above him is named by the tile at that height.
    return std::string(found->kind_name()) + " at " +
           tile_text({hero.x, 1.0 * std::max(found->bbox_top(), hero.bbox_top())});
}

} // namespace

Box view_of(const World& world) {
    const GameState& game = game_of(world);
    const int left = to_pixel(game.camerax);
    const int top = to_pixel(game.cameray);
    return {left, top, left + to_pixel(game.screen_width) - 1, top + to_pixel(game.screen_height) - 1};
}

std::optional<Overhang> overhang(const Box& inner, const Box& outer) {
    const Overhang sides[] = {
        {outer.top - inner.top, "above"},
        {inner.bottom - outer.bottom, "below"},
        {outer.left - inner.left, "left of"},
        {inner.right - outer.right, "right of"},
    };
    // If even the widest is zero or less, the box lies within. A box 3 px above and 5 px right of
    // the view gives 5 "right of"; on a tie the earlier side in the list wins.
    const Overhang& widest = *std::ranges::max_element(sides, {}, &Overhang::pixels);
    if (widest.pixels <= 0) return std::nullopt;
    return widest;
}

void Sightlines::look(const World& world) {
    ++frame_;
    const Box view = view_of(world);
    watch_star(world, view);
    follow_hero(world, view);
    watch_ride(world, view);
}

void Sightlines::watch_star(const World& world, const Box& view) {
    const Prize* star = world.first<Prize>();
    if (!star || star->removed()) return;
    if (!star_) star_ = StarSighting{.place = star->position(), .closest = {INT_MAX, ""}};

    const std::optional<Overhang> out = overhang(drawn_box(*star), view);
    // The count rises only while the star is wholly in view. The first such frame fixes
    // closest_frame, and from then on the branch below is shut, as the count is no longer 0.
    if (!out && star_->frames_in_view++ == 0) {
        star_->closest_frame = frame_;
        star_->closest = {};
    } else if (out && star_->frames_in_view == 0 && out->pixels < star_->closest.pixels) {
        star_->closest_frame = frame_;
        star_->closest = *out;
    }
}

std::optional<BlindLanding> LeapWatch::look(const World& world, const Box& view, long long frame) {
    const Tovrik* hero = world.first<Tovrik>();
    if (!hero || !in_play(*hero)) {
        flight_.reset();
        return std::nullopt;
    }
    // A jump in the air, a bounce off a foe or a pad's throw goes on with the same leap.
    const bool airborne = !supported(*hero);
    std::optional<BlindLanding> blind;
    // land() empties flight_, so after a bounce on the mount the code below starts the next leap
    // in this same frame, while the ended one is returned.
    if (flight_ && (!airborne || bounced_on_mount(*hero))) blind = land(hero->box(), frame);
    if (!airborne) return blind;
    if (!flight_) {
        flight_ = Flight{.take_off = frame,
                         .place = hero->position(),
                         .view = view,
                         .unseen = overhang(hero->box(), view)};
    }
    // Searched again each frame until something deadly is found; the first find is kept for the
    // whole leap.
    if (flight_->hazard.empty()) flight_->hazard = hazard_under(world, *hero);
    return blind;
}

std::optional<BlindLanding> LeapWatch::land(const Box& landing, long long frame) {
    Flight flight = *std::exchange(flight_, std::nullopt);
    const std::optional<Overhang> out = overhang(landing, flight.view);
    if (flight.hazard.empty() || (!out && !flight.unseen)) return std::nullopt;
    return BlindLanding{.take_off = flight.take_off,
                        .landing = frame,
                        .place = flight.place,
                        .landing_place = {1.0 * landing.left, 1.0 * landing.top},
                        .landed = landing,
                        .hazard = std::move(flight.hazard),
                        .unseen_take_off = flight.unseen,
                        .out_of_view = out};
}

void Sightlines::follow_hero(const World& world, const Box& view) {
    if (std::optional<BlindLanding> blind = leaps_.look(world, view, frame_)) {
        // flight_views_ holds the views from the take-off up to the frame before this one, so an
        // index plus the take-off is a frame number. With a take-off on 100, a landing on 140 and
        // the landing place first shown at index 25, seen_before is 140 - 125 = 15.
        const auto shown = std::ranges::find_if(
            flight_views_, [&](const Box& seen) { return !overhang(blind->landed, seen); });
        if (shown != flight_views_.end())
            blind->seen_before = frame_ - (blind->take_off + (shown - flight_views_.begin()));
        blind_.push_back(std::move(*blind));
    }
    if (!leaps_.in_flight()) return;
    // After a bounce on the mount the next leap takes off on the frame that ended the last, so the
    // old views are cleared only here, once the landing above has used them.
    if (leaps_.take_off() == frame_) flight_views_.clear();
    flight_views_.push_back(view);
}

void Sightlines::watch_ride(const World& world, const Box& view) {
    const Tovrik* hero = world.first<Tovrik>();
    if (!hero || !hero->riding || !in_play(*hero)) {
        blind_run_ = 0;
        return;
    }
    ++ride_.frames;
    const int ground = ground_below(world, hero->box()).bottom + 1;
    if (ground >= view.top && ground <= view.bottom) {
        ++ride_.ground_in_view;
        blind_run_ = 0;
    } else if (++blind_run_ > ride_.longest_blind) {
        ride_.longest_blind = blind_run_;
        // A run of 3 that reaches frame 50 began on 48. An equally long later run does not replace
        // the first.
        ride_.longest_blind_start = frame_ - blind_run_ + 1;
    }
}

std::string describe(const StarSighting& star) {
    std::string text = "the star at " + tile_text(star.place) + " is in view for " +
                       std::to_string(star.frames_in_view) + " frames (" + seconds_text(star.frames_in_view) +
                       ")";
    if (star.frames_in_view > 0) return text + ", first on frame " + std::to_string(star.closest_frame);
    if (star.closest.side.empty()) return text;
    return text + "; at best, on frame " + std::to_string(star.closest_frame) + ", it is " +
           std::to_string(star.closest.pixels) + " px " + std::string(star.closest.side) + " the view";
}

std::string describe(const RideSighting& ride) {
    // Rounded down: 199 of 200 frames give 99%.
    const int percent = static_cast<int>(ride.ground_share() * 100);
    std::string text = "the ground under him shows on " + std::to_string(ride.ground_in_view) +
                       " of the ride's " + std::to_string(ride.frames) + " frames (" +
                       std::to_string(percent) + "%)";
    if (ride.longest_blind == 0) return text;
    return text + "; the longest stretch without it is " + std::to_string(ride.longest_blind) +
           " frames from frame " + std::to_string(ride.longest_blind_start);
}

// The distances are from the view at take-off, not the one at landing, so a landing can be "12 px
// below the view" and still have shown 15 frames before he came down.
std::string describe(const BlindLanding& landing) {
    const auto beside_view = [](const Overhang& out) {
        return std::to_string(out.pixels) + " px " + std::string(out.side) + " the view";
    };
    const std::string take_off =
        landing.unseen_take_off ? " takes off " + beside_view(*landing.unseen_take_off) + ", and" : "";
    const std::string landed = landing.out_of_view ? beside_view(*landing.out_of_view) : "in the view";
    const std::string seen =
        landing.seen_before ? "it shows " + std::to_string(*landing.seen_before) + " frames before he lands"
                            : "it never shows before he lands";
    return "frame " + std::to_string(landing.take_off) + ", " + tile_text(landing.place) +
           ": a leap over a " + landing.hazard + take_off + " lands on frame " +
           std::to_string(landing.landing) + " at " + tile_text(landing.landing_place) + ", " + landed +
           " at take-off; " + seen;
}

} // namespace sorvane::sim
