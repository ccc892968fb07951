#pragma once

#include <span>

#include "core/roles/listeners.h"
#include "core/roles/solidity.h"

namespace sorvane {

// A deadly strip or pool, stretched over any area. Its box keeps inside its picture by the same few pixels
// whatever its size.
class FixedHazard : public Hazard {
public:
    struct Design {
        std::string_view name;
        const Sprite& surface; // the top row of tiles
        const Sprite& depths;
        Vec2 top_left_margin;
        Vec2 bottom_right_margin;
    };

    bool stretches() const override { return true; }
    void on_create() override;
    void draw(Canvas& canvas) const override;

    std::string_view name;

protected:
    explicit FixedHazard(const Design& row) : Hazard(row.surface), name(row.name), design(&row) {}

    // Another look of the same size, chosen before the hazard is placed.
    void restyle(const Design& row);

private:
    const Design* design;
};

// Named for the way they point.
class Spikes final : public FixedHazard {
public:
    static std::span<const Design> designs();

    explicit Spikes(const Design& row) : FixedHazard(row) {}
};

// Whatever falls into a pool goes out of sight behind it.
class DeadlyPool : public FixedHazard {
public:
    void on_create() override;

protected:
    using FixedHazard::FixedHazard;
};

class SaucePool final : public DeadlyPool {
public:
    SaucePool();
};

// The oily water of the harbour.
class BilgePool final : public DeadlyPool {
public:
    BilgePool();
};

// A pool of slime.
class HurtArea final : public DeadlyPool, public LevelListener {
public:
    HurtArea();

    void on_create() override;
    void on_goal_reached() override;
};

} // namespace sorvane
