#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// A blast that throws out four orbs and ends in smoke. It is created by its corner: `centre - half_size`.
class Explosion final : public Hazard {
public:
    enum class Size : std::uint8_t { full, small };

    static constexpr Vec2 half_size{80, 80};

    explicit Explosion(Size blast = Size::full);

    void on_create() override;
    void step() override;

    std::string_view name;
    Size size;
};

class ExplosionOrb final : public Actor {
public:
    static constexpr std::string_view name = "explosion_orb";

    ExplosionOrb();

    void step() override;
};

} // namespace sorvane
