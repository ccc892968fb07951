#pragma once

#include "mechanics/plain.h"

namespace sorvane {

extern const PlainKind broken_cannon;

struct CannonDesign;

// Fires in a straight line at a steady rhythm. A side cannon is named for the wall it stands against, so the
// left one fires to the right.
class Cannon final : public Wall {
public:
    enum class Type : std::uint8_t { left, right, up, down };

    static constexpr double withdrawal = 32;

    explicit Cannon(Type which);

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;
    void step() override;

    void fire_cannon();
    // Moves it into its wall by that much, or out again by a negative distance.
    void slide_in(double distance, double frames);

    // Whether an area touches a cannon that fires along that unit vector. Shots going that way pass such
    // walls.
    static bool overlaps_one_firing(const Box& area, Vec2 way, const Actor& asker);

    std::string_view name;
    Type type;
    int boss_cannon_number = 0;
    bool wait_for_trigger = false;

private:
    const CannonDesign& design() const;
    void blow_smoke();
    void withdraw();

    double delay = 0;
    double frequency = 2;
    double cannonball_speed = 20;
    bool hide = false;
    bool boss_cannon = false; // it fires only when told, and then withdraws
    bool break_cannon = false;
    Timer shot_timer;
    Timer withdraw_timer;
};

// Starts the waiting side cannons when the hero rides into it.
class CannonStart final : public Marker {
public:
    static constexpr std::string_view name = "cannon_start";

    void contacts() override;

private:
    bool done = false;
};

} // namespace sorvane
