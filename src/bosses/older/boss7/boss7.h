#pragma once

#include "bosses/gunner_boss.h"

namespace sorvane {

// The mustard bottle and the foreman who rides it. Only bees hurt it, and only its own shots rouse them.
class Boss7 final : public GunnerBoss {
public:
    static constexpr std::string_view name = "boss7";
    static constexpr int number = 7;

    Boss7();

    void on_create() override;
    void run_timers() override;
    void contacts() override;

private:
    double walk_speed() const override;
    void let_fly() override;
    void on_hurt_landing() override;

    Timer aim_timer;
};

} // namespace sorvane
