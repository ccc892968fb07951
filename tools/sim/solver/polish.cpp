/*
 * Shortens winning moves by trial, and plays them out into a recording that ends with the change
 * of room. Trimmer tries an edit at one index after another, replays what follows and keeps the
 * edit if it still wins. Its passes first cut out stretches, from long to short, then copy a move
 * over the next one where they differ, which shifts or removes key changes.
 */
#include "sim/solver/polish.h"

#include <chrono>

#include "game/game.h"
#include "sim/person/leap_guard.h"
#include "sim/person/slack.h"
#include "sim/solver/search.h"

namespace sorvane::sim {
namespace {

constexpr std::size_t longest_ending = 3000; // moves

// Goes through the moves from first to last, and keeps every edit after which they still win, and still leap
// only where he can see if that is asked.
class Trimmer {
public:
    // The deadline is set once, so all passes share the one time limit. When it runs out, the
    // moves kept so far still win.
    Trimmer(const World& start, Moves moves, bool needs_star, bool leaps_in_view, double time_limit)
        : start_(start), moves_(std::move(moves)), needs_star_(needs_star), leaps_in_view_(leaps_in_view),
          deadline_(Clock::now() + std::chrono::duration<double>(time_limit)) {}

    // `edit` changes the moves from an index on, or returns false if it has nothing to try there.
    template <class Edit>
    void pass(std::size_t stride, Edit edit) {
        // World and leaps stand as they were just before moves_[at], so a trial replays only the
        // moves from there on.
        World world = start_;
        LeapWatch leaps;
        for (std::size_t at = 0; at < moves_.size() && Clock::now() < deadline_;) {
            Moves edited = moves_;
            if (edit(edited, at) && wins(world, leaps, edited, at)) {
                moves_ = std::move(edited);
                // The index stays put, as other moves have now slid into it and may be edited too.
                // This ends because an edit either shortens the moves or makes two neighbours
                // equal, which the copying pass then refuses.
                continue;
            }
            for (const std::size_t end = at + stride; at < end && at < moves_.size(); ++at)
                lands_blind(world, moves_[at], leaps);
        }
    }

    Moves result() { return std::move(moves_); }

private:
    using Clock = std::chrono::steady_clock;

    // Also drops whatever follows the win.
    bool wins(World world, LeapWatch leaps, Moves& moves, std::size_t from) const {
        for (std::size_t at = from; at < moves.size(); ++at) {
            // The call also plays the move, so it has to come first, whether or not blind leaps
            // matter.
            if (lands_blind(world, moves[at], leaps) && leaps_in_view_) return false;
            const Fate fate = fate_of(world, needs_star_);
            if (fate == Fate::won) moves.resize(at + 1);
            if (fate != Fate::playing) return fate == Fate::won;
        }
        return false;
    }

    const World& start_;
    Moves moves_;
    bool needs_star_;
    bool leaps_in_view_;
    std::chrono::time_point<Clock, std::chrono::duration<double>> deadline_;
};

} // namespace

Moves trim(const World& start, Moves moves, bool needs_star, int slack, double time_limit,
           bool leaps_in_view) {
    const Moves untrimmed = moves;
    Trimmer trimmer(start, std::move(moves), needs_star, leaps_in_view, time_limit);
    for (const std::ptrdiff_t length : {32, 8, 3, 1}) {
        // The stride is a little over half the length, so the stretches tried overlap: 32 moves
        // are cut at steps of 17, 8 at steps of 5.
        trimmer.pass(static_cast<std::size_t>(length / 2 + 1), [length](Moves& edited, std::size_t at) {
            const auto from = edited.begin() + static_cast<std::ptrdiff_t>(at);
            // At least one move must remain after the stretch.
            if (edited.end() - from <= length) return false;
            edited.erase(from, from + length);
            return true;
        });
    }
    trimmer.pass(1, [](Moves& edited, std::size_t at) {
        if (at == 0 || edited[at] == edited[at - 1]) return false;
        edited[at] = edited[at - 1];
        return true;
    });
    Moves trimmed = trimmer.result();
    // It is all or nothing: a single tight change gives up every edit.
    if (slack > 0 && !tight_changes(start, to_inputs(trimmed), slack, 1).empty()) return untrimmed;
    return trimmed;
}

std::optional<Recording> finish(const World& start, Moves moves) {
    const std::size_t winning = moves.size();
    World world = start;
    int frames = 0;
    for (std::size_t at = 0; at < winning + longest_ending; ++at) {
        // After the win he holds nothing, except that jump goes down and up in turn while a dialog
        // is open.
        if (at >= winning) moves.push_back({.jump = game_of(world).dialog_box_open && !moves.back().jump});
        for (int frame = 0; frame < frames_per_move; ++frame) {
            world.step(moves[at].held());
            ++frames;
            // The room can change in the middle of a move, so frames are counted singly and the
            // inputs cut to that count.
            const bool left_the_room = world.room_frame() == 0;
            if (left_the_room)
                return Recording{first_frames(to_inputs(moves), frames),
                                 static_cast<int>(winning) * frames_per_move};
        }
    }
    return std::nullopt;
}

} // namespace sorvane::sim
