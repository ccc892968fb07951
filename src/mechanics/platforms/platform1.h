#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// A platform that crates rest on and are pushed along, as on the ground, instead of riding it.
class CrateFloor {
public:
    virtual ~CrateFloor() = default;
};

// A still plank of any length. The two sided ones are those that a boss's arena slides about.
class Platform1 final : public Platform, public CrateFloor {
public:
    enum class Variant : std::uint8_t { plain, left, right }; // in rising order of the hero's preference

    explicit Platform1(Variant which = Variant::plain);

    bool stretches() const override { return true; }
    void on_create() override { yscale = 1; }
    void draw(Canvas& canvas) const override;
    int landing_rank() const override { return 1 + static_cast<int>(variant); }

    std::string_view name;
    Variant variant;
};

} // namespace sorvane
