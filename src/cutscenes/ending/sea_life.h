#pragma once

#include <optional>
#include <span>

#include "core/actor.h"
#include "core/effects/hover.h"

namespace sorvane {

// Crosses the room, bobbing as it goes.
class Passerby final : public Actor {
public:
    enum class Habit : std::uint8_t {
        wraps,  // comes in again at the other side
        leaves, // is gone at the left
        waits,  // lies still until the view is near
    };

    struct Species {
        std::string_view name;
        const Sprite& sprite;
        Side way;
        int slowest; // speed units
        int fastest;
        Habit habit;
    };

    static std::span<const Species> every_species();

    explicit Passerby(const Species& row) : Actor(row.sprite), name(row.name), species(&row) {}

    void on_create() override;
    void run_timers() override;
    void step() override;

    std::string_view name;

private:
    void set_off();

    const Species* species;
    std::optional<Hover> bob;
};

// Darts off anywhere when it has nearly stopped, and bounces off the terrain.
class DriftingSwimmer final : public Actor {
public:
    struct Species {
        std::string_view name;
        SpritePair swim;
    };

    static std::span<const Species> every_species();

    explicit DriftingSwimmer(const Species& row) : Actor(row.swim.right), name(row.name), species(&row) {}

    void on_create() override;
    void run_timers() override;
    void step() override;

    std::string_view name;

private:
    void drift();
    void flee();
    void bounce_off_terrain();

    const Species* species;
    Timer drift_timer;
    Timer flee_timer;
};

} // namespace sorvane
