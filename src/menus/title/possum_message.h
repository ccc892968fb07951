#pragma once

#include "core/actor.h"
#include "core/effects/snorer.h"

namespace sorvane {

// Announces panic mode, in a room of its own, on the way to `current_level`.
class PossumMessage final : public Actor {
public:
    static constexpr std::string_view name = "possum_message";

    void on_create() override;
};

// The possum that sleeps beside the message, wakes, and takes the game along when it bolts.
class PanicRun final : public Actor {
public:
    static constexpr std::string_view name = "panic_run";

    PanicRun();

    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    void breathe();

    Snorer snorer;
    Timer breath_timer;
    Timer wake_timer;
    Timer run_timer;
};

} // namespace sorvane
