#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// Sinks at a steady pace, and goes off on the floor or on a cactus.
class Boss12Bomb final : public Hazard {
public:
    static constexpr std::string_view name = "boss12_bomb";

    Boss12Bomb();

    void run_timers() override;
    void step() override;

private:
    void explode();

    Timer fuse_timer;
};

class Boss12Explosion final : public Hazard {
public:
    static constexpr std::string_view name = "boss12_explosion";

    Boss12Explosion();

    void step() override;
    // The last of it is only smoke.
    bool spares_hero() const override;
};

} // namespace sorvane
