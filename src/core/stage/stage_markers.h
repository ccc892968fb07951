#pragma once

#include "core/actor.h"

namespace sorvane {

// Placed in the top ground tile where the hero lies buried.
class StartPoint final : public Marker {
public:
    static constexpr std::string_view name = "start_point";

    bool stretches() const override { return false; }
};

// Where a ride is over.
class RideEnd final : public Marker {
public:
    static constexpr std::string_view name = "ride_end";
};

// Starts the waiting movers when the hero first touches it.
class MovementTrigger final : public Marker {
public:
    static constexpr std::string_view name = "movement_trigger";

    void tunables(Tunables& list) override { list.add("object_target", object_target); }
    void contacts() override;

private:
    KindName object_target;
    bool done = false;
};

} // namespace sorvane
