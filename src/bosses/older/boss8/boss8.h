#pragma once

#include "bosses/older/hole_walker.h"
#include "mechanics/roles.h"
#include "movers/floaters/floater.h"

namespace sorvane {

// Maureen, the lovesick cake. The hearts that she gives off are the hero's stairs to a key, and the key opens
// the floor.
class Boss8 final : public HoleWalker, public FightKeyListener {
public:
    static constexpr std::string_view name = "boss8";

    Boss8();

    void on_create() override;
    void run_timers() override;

    void on_fight_key_taken() override { no_shoot = true; }

private:
    void on_fight_start() override;
    void on_recovery() override;
    void on_defeat() override;
    bool is_trapdoor(const OpeningBlock& block) const override;

    void offer_key(double off_centre);
    void release_heart();

    bool no_shoot = false; // only small hearts, until she is back from the pit
    Timer heart_timer;
};

// Too small to bear the hero.
class Boss8SmallHeart final : public Floater {
public:
    static constexpr std::string_view name = "boss8_small_heart";

    Boss8SmallHeart();

    void step() override {
        if (blocked_above() || far_outside_room()) remove();
    }
};

} // namespace sorvane
