/*
 * Lays out a list of stops at the start, and later judges how far a world has got along it. Each
 * stop has its own distance field, so assess() can look up the way to it from anywhere in the
 * room. The stops done travel in a bit mask that the caller hands back with the next assessment,
 * so a stop stays done even if the hero moves away again.
 */
#include "sim/solver/itinerary.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/hero/tovrik.h"
#include "sim/solver/landmarks.h"

namespace sorvane::sim {
namespace {

// One bit a stop in a 64-bit mask; the child takes the last place.
constexpr std::size_t most_stops = 64;
constexpr int worth_of_a_stop = 25; // tiles
constexpr int worth_of_a_hit = 60;
constexpr int crate_weight = 4; // a tile of pushing counts for more than a tile of walking

constexpr std::uint64_t bit(std::size_t stop) {
    return std::uint64_t{1} << stop;
}

double tiles_between(Vec2 a, Vec2 b) {
    return length_of(a - b) / tile_size;
}

const Crate* crate_nearest(const World& world, Vec2 place) {
    const Crate* nearest = nullptr;
    for (const Crate& crate : world.all<Crate>()) {
        if (!nearest || tiles_between(crate.centre(), place) < tiles_between(nearest->centre(), place)) {
            nearest = &crate;
        }
    }
    return nearest;
}

} // namespace

Itinerary::Itinerary(const World& start, const Hints& hints, bool wants_star)
    : costs_(start), ordered_(!hints.empty()), wants_star_(wants_star) {
    if (ordered_)
        follow_hints(start, hints);
    else
        run_errands(start);

    const Goal* child = start.first<Goal>();
    // Added last, since the other methods take the final stop for the child. Without a Goal it is
    // the hero's own place.
    add_stop({.at = child ? child->centre() : start.first<Tovrik>()->position()});
}

void Itinerary::add_stop(const Hint& hint, Ref<Instance> errand) {
    if (stops_.size() == most_stops)
        throw std::runtime_error("too many hints: the search takes 63 at the most");
    stops_.push_back({hint, errand, DistanceField(costs_, hint.at)});
}

void Itinerary::follow_hints(const World& start, const Hints& hints) {
    const Actor* star = wants_star_ ? star_of(start) : nullptr;
    // Adds the star once at most: at its hint, or after the others if none names it or a restart
    // skipped that hint.
    const auto fetch_star = [&] {
        if (star) add_stop({Hint::What::star, std::exchange(star, nullptr)->centre()});
    };

    auto hint = hints.begin();
    const auto halfway = std::ranges::find(hints, Hint::What::checkpoint, &Hint::what);
    if (start.first<Tovrik>()->game().checkpoint_passed && halfway != hints.end()) hint = halfway;
    for (; hint != hints.end(); ++hint) {
        // A hero hint within a tile of a key is tied to that key, so that coming near without
        // taking it is not enough.
        if (hint->what == Hint::What::star)
            fetch_star();
        else if (hint->what != Hint::What::checkpoint)
            add_stop(*hint, hint->what == Hint::What::hero ? key_near(start, hint->at) : nullptr);
    }
    fetch_star();
}

void Itinerary::run_errands(const World& start) {
    if (const Actor* star = wants_star_ ? star_of(start) : nullptr)
        add_stop({Hint::What::star, star->centre()});

    // After a restart at the checkpoint, what lies nearer the start than he does is behind him.
    const Tovrik& hero = *start.first<Tovrik>();
    const DistanceField from_start(costs_, level_start_of(start));
    const bool halfway = hero.game().checkpoint_passed;
    for (const Actor* errand : errands_of(start)) {
        const bool behind = halfway && from_start.from(errand->centre()) < from_start.from(hero.position());
        // Keeps the last place free for the child; errands beyond that are left out without an
        // error.
        if (!behind && stops_.size() < most_stops - 1) add_stop({.at = errand->centre()}, errand);
    }
}

bool Itinerary::reached(const Stop& stop, const World& world) {
    const Tovrik& hero = *world.first<Tovrik>();
    if (stop.errand != Ref<Instance>{}) return errand_done(world.get(stop.errand));
    if (stop.hint.what == Hint::What::star) return hero.star_collected;

    const Actor* mover = &hero;
    if (stop.hint.what == Hint::What::crate) mover = crate_nearest(world, stop.hint.at);
    // With no crate in the room, a crate hint is never reached.
    return mover && tiles_between(mover->centre(), stop.hint.at) <= stop.hint.reach;
}

// The length of the way from one stop through all that are not done.
int Itinerary::tour_from(std::size_t first, std::uint64_t done) const {
    // Goes to the nearest stop left each time, or down the list if ordered, and to the child when
    // none is left. Legs of 10 and 8 tiles come to 10 + 25 + 8 + 25 = 68, so reaching a stop
    // lowers the guess by about 25 at one stroke. From the child itself the length is 0.
    const std::size_t child = stops_.size() - 1;
    int length = 0;
    for (std::size_t at = first; at != child;) {
        done |= bit(at);
        const auto leg = [&](std::size_t to) { return stops_[to].field.from(stops_[at].hint.at); };
        std::size_t next = ordered_ ? at + 1 : child;
        for (std::size_t other = 0; other < child && !ordered_; ++other) {
            if (!(done & bit(other)) && (next == child || leg(other) < leg(next))) next = other;
        }
        length += leg(next) + worth_of_a_stop;
        at = next;
    }
    return length;
}

Itinerary::Standing Itinerary::assess(const World& world, std::uint64_t done) const {
    const Vec2 hero = world.first<Tovrik>()->position();
    const std::size_t child = stops_.size() - 1;

    std::size_t next = child;
    for (std::size_t stop = 0; stop < child; ++stop) {
        if (done & bit(stop)) continue;
        if (reached(stops_[stop], world)) {
            done |= bit(stop);
            continue;
        }
        if (next == child || stops_[stop].field.from(hero) < stops_[next].field.from(hero)) next = stop;
        // Hints count strictly in order: a later one is not even tested until this one is reached.
        if (ordered_) break;
    }

    const Stop& stop = stops_[next];
    Standing standing{done, stop.field.from(hero), stop.field.slope_at(hero)};
    if (const Crate* crate =
            stop.hint.what == Hint::What::crate ? crate_nearest(world, stop.hint.at) : nullptr) {
        // A crate 3 tiles from its place, with the hero 2 tiles from the crate, gives 4 * 3 + 2 =
        // 14 in place of the field's distance.
        standing.to_go = round_up(crate_weight * tiles_between(crate->centre(), stop.hint.at) +
                                  tiles_between(hero, crate->centre()));
    }
    standing.to_go += tour_from(next, done) + worth_of_a_hit * hits_left(world);
    return standing;
}

} // namespace sorvane::sim
