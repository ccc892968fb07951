#pragma once

#include "core/actor.h"

namespace sorvane {

// Marks an edge of an arena. What the edge means is its boss's affair.
class BossBoundary final : public Marker {
public:
    enum class Edge : std::uint8_t { left, right, top, bottom };

    explicit BossBoundary(Edge which);

    static const BossBoundary* first_of(const Actor& boss, Edge edge);
    // Where the room's first marker of that edge stands; without one, where the boss does.
    static double x_of(const Actor& boss, Side side);

    std::string_view name;

private:
    Edge marks;
};

} // namespace sorvane
