#pragma once

#include "core/effects/hover.h"
#include "core/roles/listeners.h"
#include "core/roles/solidity.h"
#include "mechanics/props/wisp.h"

namespace sorvane {

// A bubble of air, rising ever faster.
class Bubble final : public Actor {
public:
    static constexpr std::string_view name = "bubble";

    Bubble();

    void on_create() override { vspeed = -units(6); }
    void step() override;
};

// A lovesick enemy's heart.
class Heart final : public Wisp {
public:
    static constexpr std::string_view name = "heart";

    Heart();
};

// Points at the buried hero until he jumps out.
class HeroArrow final : public Actor, public LevelListener {
public:
    static constexpr std::string_view name = "arrow";

    HeroArrow();

    void on_create() override;
    void run_timers() override { hover.run(*this); }
    void on_hero_emerging() override { remove(); }

private:
    Hover hover{16};
};

class FloatingTable final : public Actor {
public:
    static constexpr std::string_view name = "floating_table_l";

    FloatingTable();

    void on_create() override { hover.start_in(); }
    void run_timers() override { hover.run(*this); }

private:
    Hover hover{4};
};

// The slab that the cheeky chocolate shoots up.
class ChocolateBlock final : public Hazard {
public:
    static constexpr std::string_view name = "chocolate_block";

    ChocolateBlock();
};

} // namespace sorvane
