/*
 * Declares a hopper whose timers start its moves and whose step ends them, with two flags that
 * decide whether it may hop.
 */
#pragma once

#include "core/effects/snorer.h"
#include "enemies/hoppers/hopper.h"
#include "enemies/marks.h"

namespace sorvane {

// Hops without a pause. It may start asleep, and a falling huge crate flattens it.
class FreakyFries final : public Hopper {
public:
    static constexpr std::string_view name = "freaky_fries";

    FreakyFries();

    void tunables(Tunables& list) override { list.add("sleeping", sleeping); }
    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;
    void on_remove() override { discard(exclamation); }

    // Read once at creation to choose between hopping and dozing; waking clears it.
    bool sleeping = false;
    // Set by a falling crate and not cleared again, since removal follows.
    bool squashed = false;

private:
    void hop();
    void land();
    void doze();
    void listen();
    void wake_up(Side hero_side);
    void lie_flat();
    void splat();

    Snorer snorer;
    Ref<Exclamation> exclamation;
    // Armed by landing and by waking, so both lead into the same hop.
    Timer hop_timer;
    Timer doze_timer;
    Timer listen_timer;
    Timer mark_timer;
    Timer splat_timer;
};

} // namespace sorvane
