#pragma once

#include "bosses/boss.h"

namespace sorvane {

// The least that a boss can be, to start a new one from: the hot dog's talk and health, and no attack.
class BossBlank final : public Boss {
public:
    static constexpr std::string_view name = "bossBLANK";

    BossBlank();

    void run_timers() override;
    void contacts() override;

private:
    void on_blow_survived() override { recovery_timer.arm(seconds(1)); }
    void on_defeat() override;

    Timer recovery_timer;
};

} // namespace sorvane
