#pragma once

#include "core/actor.h"

namespace sorvane {

// A place on a node map's path. Neighbours are numbered in a row, and share an x or a y.
class OverworldNode : public Actor {
public:
    void tunables(Tunables& list) override;

    int node_number = 0;
    bool first = false; // the way out to the previous map
    bool last = false;  // no way forward from here

protected:
    using Actor::Actor;
};

// A corner or an exit, which the walker passes without stopping.
class PathNode final : public OverworldNode {
public:
    static constexpr std::string_view name = "onode";

    PathNode();
};

// The door to a level: the walker stops on it.
class LevelNode final : public OverworldNode {
public:
    static constexpr std::string_view name = "olnode";

    LevelNode();

    void tunables(Tunables& list) override;
    void on_create() override;

    int level = 0;
};

} // namespace sorvane
