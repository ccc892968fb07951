#pragma once

#include <optional>

#include "mechanics/platforms/platform1.h"
#include "mechanics/traps/falling_trap.h"

namespace sorvane {

// Crushes the hero under it, carries him on it, and lies where it lands unless that is quicksand.
class FallingBlock : public Platform, public Barrier, public Ceiling {
public:
    void on_create() override;
    void run_timers() override;
    void contacts() override;

protected:
    using Platform::Platform;

private:
    bool column_ends_at(double column_x, double row_y);
    void land();

    FallingTrap trap;
    std::optional<double> quicksand_y;
    Timer crush_timer; // it stays deadly for a moment after landing
    Timer dirt_timer;
    Timer sunk_timer;
};

class LargeFallingBlock final : public FallingBlock {
public:
    static constexpr std::string_view name = "falling_blocks";

    LargeFallingBlock();
};

class MediumFallingBlock final : public FallingBlock, public CrateFloor {
public:
    static constexpr std::string_view name = "medium_falling_block";

    MediumFallingBlock();
};

// Harmless while it hangs. It breaks on the ground, or on the hero.
class FallingSpike final : public Actor {
public:
    static constexpr std::string_view name = "falling_spike";

    FallingSpike();

    void on_create() override;
    void run_timers() override;
    void contacts() override;
    void on_remove() override { trap.remove_sensors(*this); }

private:
    void shatter();

    FallingTrap trap;
};

} // namespace sorvane
