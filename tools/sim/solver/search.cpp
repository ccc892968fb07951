#include "sim/solver/search.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/hero/tovrik.h"
#include "platform/hash.h"
#include "sim/person/leap_guard.h"
#include "sim/person/slack.h"
#include "sim/person/slack_guard.h"
#include "sim/solver/archive.h"
#include "sim/solver/landmarks.h"
#include "sim/solver/player.h"
#include "sim/workers.h"

namespace sorvane::sim {
namespace {

constexpr std::size_t longest_way_from_camp = 10; // moves; further on, a try pitches a camp of its own
constexpr int patience = 7;                       // moves without anything new before a try is given up
constexpr int patience_aloft = 30;
constexpr int longest_try = 400;
constexpr int longest_overtime = 30;    // moves, for judging what a try has found
constexpr std::size_t doomed_moves = 3; // what he plays this soon before a death is what kills him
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
        : start_(start), options_(options), needs_star_(options.wants_star && star_of(start)),
          itinerary_(start, options.hints, needs_star_) {
        Arrival first{.camp = std::make_shared<const Camp>(Camp{start, nullptr, nullptr})};
        describe(first, start);
        archive_.offer(first);
    }

    SearchResult run() {
        run_workers(options_.threads,
                    [this](unsigned worker, const std::stop_token& stop) { work(worker, stop); });
        if (!result_.found) result_.moves = archive_.furthest().all_moves();
        result_.progress = progress();
        result_.visited = archive_.positions();
        return std::move(result_);
    }

private:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }

    SearchProgress progress() const {
        return {seconds(),       moves_played_ * frames_per_move,
                archive_.size(), archive_.furthest().position,
                wins_too_tight_, tightest_win_};
    }

    void work(unsigned worker, const std::stop_token& stop) {
        Random chance(Hash().add(options_.seed).add(worker).value());
        while (std::optional<Arrival> from = next_try(chance, stop)) explore(std::move(*from), chance);
    }

    std::optional<Arrival> next_try(Random& chance, const std::stop_token& stop) {
        const std::scoped_lock lock(mutex_);
        if (seconds() >= deadline_ || stop.stop_requested()) return std::nullopt;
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

    // The world as the arrival was reached. Where slack is asked, it goes back along the way, camp by camp,
    // as far as the try's moves can bear on the changes there, and the guard follows it.
    World way_back(const Arrival& at, SlackGuard& guard) {
        std::vector<const Moves*> legs{&at.since_camp};
        std::size_t moves = at.since_camp.size();
        const Camp* from = at.camp.get();
        while (options_.slack > 0 && moves < SlackGuard::reach_back && from->previous) {
            legs.push_back(&from->trail->moves);
            moves += from->trail->moves.size();
            from = from->previous.get();
        }
        World world = from->world;
        for (auto leg = legs.rbegin(); leg != legs.rend(); ++leg) {
            for (const Move move : **leg) {
                guard.before(world, move);
                play(world, move);
            }
        }
        moves_played_ += static_cast<long long>(moves);
        return world;
    }

    static void pitch_camp(Arrival& at, const World& world) {
        auto trail = std::make_shared<const Camp::Trail>(
            Camp::Trail{at.camp->trail, std::exchange(at.since_camp, {})});
        at.camp = std::make_shared<const Camp>(Camp{world, std::move(trail), at.camp});
    }

    // One try: plays on from a known arrival for as long as it keeps finding something.
    void explore(Arrival at, Random& chance) {
        SlackGuard guard(options_.slack);
        World world = way_back(at, guard);
        guard.begin_try();

        const int begun = at.length;
        Player player(chance, at.last);
        std::deque<Arrival> unproven;
        // A try that has found something plays on, once it would give up, until its key changes are judged.
        for (int idle = 0, played = 0, overtime = 0; overtime < longest_overtime;) {
            if (idle >= (at.settled ? patience : patience_aloft) || played >= longest_try) {
                if (unproven.empty() || guard.settled(moves_into(unproven.back(), begun))) break;
                ++overtime;
            }
            if (at.since_camp.size() >= longest_way_from_camp) pitch_camp(at, world);
            at.last = player.choose(*world.first<Tovrik>(), at.standing.slope);
            guard.before(world, at.last);
            at.since_camp.push_back(at.last);
            ++at.length;
            ++moves_played_;
            bool blind = false;
            if (options_.leaps_in_view)
                blind = lands_blind(world, at.last, at.leaps);
            else
                play(world, at.last);

            // A person would not have leapt over a hazard without seeing himself and the landing first.
            if (const Fate fate = blind ? Fate::lost : fate_of(world, needs_star_); fate != Fate::playing) {
                const std::size_t moves = moves_into(at, begun);
                // What he died of is no part of a plan; only a win judges the changes just before it.
                if (fate == Fate::lost) guard.cut_after(moves - std::min(moves, doomed_moves + 1));
                if (fate == Fate::won) guard.end();
                submit_proven(unproven, guard, begun);
                if (fate == Fate::won && !guard.keeps_slack(moves)) return;
                return end_try(at, fate);
            }
            if (world.first<Tovrik>()->game().dialog_box_open) continue;
            describe(at, world);
            const bool found_something = is_new(at);
            unproven.push_back(at);

            ++played;
            if (!player.waiting()) ++idle;
            if (found_something) idle = 0;
            if (!submit_proven(unproven, guard, begun)) return;
        }
        submit_proven(unproven, guard, begun);
    }

    static std::size_t moves_into(const Arrival& arrival, int begun) {
        return static_cast<std::size_t>(arrival.length - begun);
    }

    bool is_new(const Arrival& arrival) {
        const std::scoped_lock lock(mutex_);
        return archive_.would_take(arrival);
    }

    // Offers what the try has found, oldest first, once its key changes are known to leave a person slack.
    // False if one does not: nothing after it counts.
    bool submit_proven(std::deque<Arrival>& arrivals, SlackGuard& guard, int begun) {
        while (!arrivals.empty()) {
            const std::size_t moves = moves_into(arrivals.front(), begun);
            if (!guard.settled(moves)) return true;
            const bool fresh = is_new(arrivals.front());
            // Judging is dear, so where slack is asked, another way into a known situation is not kept.
            if (options_.slack > 0 && fresh && !guard.keeps_slack(moves)) {
                arrivals.clear();
                return false;
            }
            if (options_.slack == 0 || fresh) {
                const std::scoped_lock lock(mutex_);
                archive_.offer(arrivals.front());
            }
            arrivals.pop_front();
        }
        return true;
    }

    void end_try(const Arrival& at, Fate fate) {
        if (fate == Fate::won && !whole_way_keeps_slack(at.all_moves())) return;
        const std::scoped_lock lock(mutex_);
        if (fate == Fate::lost && result_.deaths.size() < most_deaths_kept)
            result_.deaths.push_back(at.position);
        if (fate != Fate::won) return;

        if (!result_.found || at.length < std::ssize(result_.moves)) result_.moves = at.all_moves();
        if (std::exchange(result_.found, true)) return;
        deadline_ = seconds() + options_.improving_time;
        archive_.hurry();
    }

    // A try judges its changes only on what it plays itself, so a win is judged again on the whole way. Where
    // a change fails, what the archive holds of the way from there on is forgotten, or later wins would
    // follow it.
    bool whole_way_keeps_slack(const Moves& moves) {
        if (options_.slack == 0) return true;
        const std::vector<TightChange> tight = tight_changes(measured_, to_inputs(moves), options_.slack, 1);
        if (tight.empty()) return true;
        forget_from(moves, static_cast<std::size_t>(tight.front().frame / frames_per_move));
        const std::scoped_lock lock(mutex_);
        ++wins_too_tight_;
        tightest_win_ = sim::describe(tight.front());
        return false;
    }

    // Goes the way again to learn its situations, as `explore` does.
    void forget_from(const Moves& moves, std::size_t first_move) {
        World world = start_;
        Arrival way;
        for (std::size_t at = 0; at < moves.size(); ++at) {
            play(world, moves[at]);
            if (world.first<Tovrik>()->game().dialog_box_open) continue;
            describe(way, world);
            if (at < first_move) continue;
            const std::scoped_lock lock(mutex_);
            archive_.forget(way.situation, static_cast<int>(at + 1));
        }
    }

    using Clock = std::chrono::steady_clock;

    const World& start_;
    const SearchOptions& options_;
    const bool needs_star_;
    const Itinerary itinerary_;
    const Clock::time_point started_ = Clock::now();
    std::atomic<long long> moves_played_ = 0;
    WindowMemo measured_{start_};

    std::mutex mutex_; // guards all below
    Archive archive_;
    SearchResult result_;
    double deadline_ = options_.time_limit;
    int wins_too_tight_ = 0;
    std::string tightest_win_;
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
