#pragma once

#include "bosses/boss_button.h"
#include "mechanics/roles.h"
#include "mechanics/traps/fixed_hazard.h"

namespace sorvane {

// The soup under the loaf's islands. Each press of a button makes it boil over them for a while.
class Boss13Water final : public DeadlyPool, public Soup, public BossTrap {
public:
    Boss13Water();

    void on_create() override;
    void run_timers() override;

    double surface_y() const override { return y; }
    int boss_number() const override;
    void set_off(int button_number) override;

    // From the start of a rise until it is down again.
    bool up() const { return sink_timer.armed() || down_timer.armed(); }

private:
    void rise();
    void sink();
    void come_to_rest();
    void bubble();
    void carry_crates(bool moving);

    double start_y = 0;
    Timer rise_timer;
    Timer risen_timer;
    Timer sink_timer;
    Timer down_timer;
    Timer bubble_timer;
};

} // namespace sorvane
