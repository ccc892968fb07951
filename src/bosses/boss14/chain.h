#pragma once

#include <vector>

#include "movers/path/path_mover.h"

namespace sorvane {

// Walks the route in a segment's stead, so that the segment's own x is free for the mirror turns.
class Boss14Tweener final : public Actor {
public:
    static constexpr std::string_view name = "boss14_tweener";
};

// How boss 14's head and segments move: each a little later than the one before, so that a wave runs along
// them.
class Chain {
public:
    static constexpr double spacing = 72;
    static constexpr double lag = 0.1; // seconds from one link to the next

    // From the head to the tail.
    void add(Actor& piece, const PathMover& route);

    void set_off();
    void hurry(double seconds_a_tile);
    // Sweeps every link to the other side of the middle one.
    void mirror(Actor& head, Side heading_for);

    // From the head's `run_timers`, `end_step` and `on_remove`.
    void run(Actor& head);
    void place(Actor& head);
    void break_up(Actor& head);

private:
    struct Link {
        Ref<Actor> piece;
        Ref<Boss14Tweener> tweener;
        PathMover path;
    };

    std::vector<Link> links;
};

} // namespace sorvane
