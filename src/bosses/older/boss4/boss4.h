#pragma once

#include "bosses/older/hopping_boss.h"

namespace sorvane {

// Old Reserve, a bottle. He hops after the hero, who has him land on the floor spikes.
class Boss4 final : public HoppingBoss {
public:
    static constexpr std::string_view name = "boss4";

    Boss4();

    void on_create() override;
    void run_timers() override;
    void contacts() override;

private:
    void on_dead_landing() override;

    void look_for_hero();

    Timer look_timer;
    Timer shatter_timer;
};

// The end of anything made of glass: a fountain of drops and shards.
void shatter_glass(Actor& vessel);

} // namespace sorvane
