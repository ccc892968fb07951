#pragma once

#include "core/effects/hover.h"
#include "mechanics/plain.h"

namespace sorvane {

// An unseen point whose y swings down from 0 and back. It lets a figure bob while its mover goes straight.
class Bob final : public Actor {
public:
    struct Row {
        std::string_view name;
        double hover_distance;
    };

    explicit Bob(const Row& row) : name(row.name), hover(row.hover_distance, period, swing_frames) {}

    void tunables(Tunables& list) override { list.ignore<int>("key_number"); }
    void on_create() override { hover.start_in(); }
    void run_timers() override { hover.run(*this); }

    std::string_view name;

private:
    static constexpr double period = 42;
    static constexpr double swing_frames = 36;

    Hover hover;
};

// A figure that keeps to its mover, bobbing.
class BobbingFigure {
public:
    // The figure is a `Figure` made of `args`: an `Ornament` of a picture, or a kind of its own.
    template <class Figure, class... Args>
    void create(Actor& owner, const Bob::Row& swing, int depth, const Args&... args) {
        bob_ = owner.create<Bob>({}, depth, swing);
        figure_ = owner.create<Figure>(owner.position(), depth, args...);
    }

    // The figure is never removed, so it outlives its owner.
    Actor& of(const Actor& owner) const { return *owner.get(figure_); }

    // From the owner's `end_step`.
    void follow(const Actor& owner) const { of(owner).place_at({owner.x, owner.y + owner.get(bob_)->y}); }

private:
    Ref<Actor> figure_;
    Ref<Bob> bob_;
};

} // namespace sorvane
