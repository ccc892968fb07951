#include "sim/solver/search.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/hero/tovrik.h"
#include "platform/hash.h"
#include "sim/solver/archive.h"
#include "sim/solver/landmarks.h"
#include "sim/solver/player.h"

namespace sorvane::sim {
namespace {

constexpr std::size_t longest_way_from_camp = 10; // moves; further on, a try pitches a camp of its own
constexpr int patience = 7;                       // moves without anything new before a try is given up
constexpr int patience_aloft = 30;
constexpr int longest_try = 400;
constexpr std::size_t doomed_moves = 3; // what comes this soon before a death is not worth keeping
constexpr std::size_t most_deaths_kept = 20'000;
constexpr double report_period = 5; // seconds

bool settled(const Tovrik& hero) {
    return hero.on_ground || hero.on_platform() || hero.climbing() || hero.in_cannon() || hero.in_bubble ||
           hero.in_quicksand() || hero.riding || !hero.has_entered;
}

std::uint64_t situation_of(const World& world, std::uint64_t stops_done) {
    const Tovrik& hero = *world.first<Tovrik>();
    Hash hash;
    hash.add(round_down(hero.x / tile_size)).add(round_down(hero.y / tile_size));
    hash.add(settled(hero) ? 0 : 1 + hero.can_double_jump + 2 * (hero.vspeed < 0) + 4 * hero.big_spring);
    for (const bool flag :
         {hero.has_entered, hero.on_platform(), hero.climbing(), hero.in_cannon(), hero.in_bubble,
          hero.riding, hero.riding && hero.vspeed < 0, hero.star_collected}) {
        hash.add(flag);
    }
    return hash.add(stops_done).add(changes_in(world)).value();
}

class Search {
public:
    Search(const World& start, const SearchOptions& options)
        : options_(options), needs_star_(options.wants_star && star_of(start)),
          itinerary_(start, options.hints, needs_star_) {
        Arrival first{.camp = std::make_shared<const Camp>(Camp{start, nullptr})};
        describe(first, start);
        archive_.offer(first);
    }

    SearchResult run() {
        {
            std::vector<std::jthread> workers;
            for (unsigned worker = 1; worker < options_.threads; ++worker) {
                workers.emplace_back([this, worker] { work(worker); });
            }
            work(0);
        }
        if (!result_.found) result_.moves = archive_.furthest().all_moves();
        result_.progress = progress();
        result_.visited = archive_.positions();
        return std::move(result_);
    }

private:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }

    SearchProgress progress() const {
        return {seconds(), moves_played_ * frames_per_move, archive_.size(), archive_.furthest().position};
    }

    void work(unsigned worker) {
        Random chance(Hash().add(options_.seed).add(worker).value());
        while (std::optional<Arrival> from = next_try(chance)) explore(std::move(*from), chance);
    }

    std::optional<Arrival> next_try(Random& chance) {
        const std::scoped_lock lock(mutex_);
        if (seconds() >= deadline_) return std::nullopt;
        if (options_.report && seconds() > next_report_) {
            options_.report(progress());
            next_report_ += report_period;
        }
        return archive_.choose(chance);
    }

    void describe(Arrival& arrival, const World& world) const {
        const Tovrik& hero = *world.first<Tovrik>();
        arrival.standing = itinerary_.assess(world, arrival.standing.done);
        arrival.situation = situation_of(world, arrival.standing.done);
        arrival.position = hero.position();
        arrival.settled = settled(hero);
    }

    static void pitch_camp(Arrival& at, const World& world) {
        auto trail = std::make_shared<const Camp::Trail>(
            Camp::Trail{at.camp->trail, std::exchange(at.since_camp, {})});
        at.camp = std::make_shared<const Camp>(Camp{world, std::move(trail)});
    }

    // One try: plays on from a known arrival for as long as it keeps finding something.
    void explore(Arrival at, Random& chance) {
        World world = at.camp->world;
        for (const Move move : at.since_camp) play(world, move);
        moves_played_ += std::ssize(at.since_camp);

        Player player(chance, at.last);
        std::deque<Arrival> unproven;
        for (int idle = 0, played = 0;
             idle < (at.settled ? patience : patience_aloft) && played < longest_try;) {
            if (at.since_camp.size() >= longest_way_from_camp) pitch_camp(at, world);
            at.last = player.choose(*world.first<Tovrik>(), at.standing.slope);
            at.since_camp.push_back(at.last);
            ++at.length;
            ++moves_played_;
            play(world, at.last);

            if (const Fate fate = fate_of(world, needs_star_); fate != Fate::playing)
                return end_try(at, fate);
            if (world.first<Tovrik>()->game().dialog_box_open) continue;
            describe(at, world);
            unproven.push_back(at);

            ++played;
            if (!player.waiting()) ++idle;
            if (unproven.size() > doomed_moves && submit_oldest(unproven)) idle = 0;
        }
        while (!unproven.empty()) submit_oldest(unproven);
    }

    bool submit_oldest(std::deque<Arrival>& arrivals) {
        const Arrival oldest = std::move(arrivals.front());
        arrivals.pop_front();
        const std::scoped_lock lock(mutex_);
        return archive_.offer(oldest);
    }

    void end_try(const Arrival& at, Fate fate) {
        const std::scoped_lock lock(mutex_);
        if (fate == Fate::lost && result_.deaths.size() < most_deaths_kept)
            result_.deaths.push_back(at.position);
        if (fate != Fate::won) return;

        if (!result_.found || at.length < std::ssize(result_.moves)) result_.moves = at.all_moves();
        if (std::exchange(result_.found, true)) return;
        deadline_ = seconds() + options_.improving_time;
        archive_.hurry();
    }

    using Clock = std::chrono::steady_clock;

    const SearchOptions& options_;
    const bool needs_star_;
    const Itinerary itinerary_;
    const Clock::time_point started_ = Clock::now();
    std::atomic<long long> moves_played_ = 0;

    std::mutex mutex_; // guards all below
    Archive archive_;
    SearchResult result_;
    double deadline_ = options_.time_limit;
    double next_report_ = report_period;
};

} // namespace

Fate fate_of(const World& world, bool needs_star) {
    const Tovrik* hero = world.first<Tovrik>();
    if (!hero || hero->dead || hero->far_outside_room()) return Fate::lost;
    if (!hero->exiting) return Fate::playing;
    return hero->star_collected || !needs_star ? Fate::won : Fate::lost;
}

SearchResult search(const World& start, const SearchOptions& options) {
    if (!start.first<Tovrik>())
        throw std::runtime_error(std::string(start.room_name()) + " has no hero to play");
    return Search(start, options).run();
}

} // namespace sorvane::sim
