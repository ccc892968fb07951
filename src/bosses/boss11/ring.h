#pragma once

#include "bosses/boss_button.h"
#include "core/roles/solidity.h"

// The machinery of the hot dog's ring.
namespace sorvane {

// The hatch over one end of the ring.
class Boss11Barrier final : public Wall {
public:
    static constexpr std::string_view name = "boss11_barrier";

    Boss11Barrier();

    void tunables(Tunables& list) override { list.add("left", left); }

    Side end() const { return left_if(left); }
    void slide(Side way);

private:
    bool left = false;
};

// Drops a crate a moment after each press.
class Boss11CrateGenerator final : public Actor, public BossTrap {
public:
    static constexpr std::string_view name = "boss11_crate_generator";

    Boss11CrateGenerator();

    void tunables(Tunables& list) override;
    void run_timers() override;

    int boss_number() const override;
    void set_off(int button_number) override;

private:
    Timer drop_timer;
};

// Breaks a crate that has missed, and gives the hero his button back.
class Boss11CrateDestroy final : public Marker {
public:
    static constexpr std::string_view name = "boss11_crate_destroy";

    void contacts() override;
};

} // namespace sorvane
