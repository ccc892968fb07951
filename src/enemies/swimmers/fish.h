#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// Darts about at random, and turns back at terrain, walls, platforms and blockers.
class PizzaFish final : public Hazard {
public:
    static constexpr std::string_view name = "pizza_fish";

    PizzaFish();

    void on_create() override { dart_timer.arm(seconds(1)); }
    void run_timers() override;
    void step() override;

private:
    Timer dart_timer;
};

// Harmless, and shy of the hero.
class Fish final : public Actor {
public:
    static constexpr std::string_view name = "fish";

    Fish();

    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    void shy_away();

    const SpritePair* poses;
    Timer dart_timer;
    Timer shy_timer;
};

} // namespace sorvane
