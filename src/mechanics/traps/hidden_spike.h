#pragma once

#include "mechanics/plain.h"

namespace sorvane {

extern const PlainKind hidden_spike_hurt;

// Pops out of the floor and back for ever. Its rhythm is the length of its two animations.
class HiddenSpike final : public Actor {
public:
    static constexpr std::string_view name = "hidden_spike";

    HiddenSpike();

    void tunables(Tunables& list) override { list.add("delay", delay); }
    void on_create() override { start_timer.arm(room_delay(delay)); }
    void run_timers() override;
    void step() override;

private:
    double delay = 0;
    Timer start_timer;
    Ref<Hazard> hurt;
};

} // namespace sorvane
