#pragma once

#include "core/effects/hover.h"
#include "core/roles/solidity.h"

namespace sorvane {

// An unseen point that bobs about y 0, for a floating crate to follow.
class FloatCrateOffset final : public Actor {
public:
    static constexpr std::string_view name = "float_crate_offset";

    void tunables(Tunables& list) override { list.ignore<int>("key_number"); }
    void on_create() override { hover.start_in(); }
    void run_timers() override { hover.run(*this); }

private:
    Hover hover{4};
};

// A platform that bobs where it was placed, or on the boss's soup, and holds still under the hero.
class FloatCrate final : public Platform {
public:
    static constexpr std::string_view name = "float_crate";

    FloatCrate();

    void tunables(Tunables& list) override;
    void on_create() override;
    void step() override;

    bool water_moving = false; // the soup is rising or falling, and takes the crate along

private:
    double target_y() const;

    double start_y = 0;
    Ref<FloatCrateOffset> offset;
};

} // namespace sorvane
