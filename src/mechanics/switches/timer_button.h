#pragma once

#include "mechanics/switches/floor_button.h"

namespace sorvane {

// Drives the hatches, doors and timer blocks of its number, and pops up again when they are done.
class TimerButton final : public FloorButton {
public:
    static constexpr std::string_view name = "timer_button";

    TimerButton();

    void run_timers() override;

private:
    void on_press() override { rumble(Rumble::item); }
    void on_set_locked() override;
    void choose_ticking_block();

    // Runs an operation on every T of its number, and tells whether there was any.
    template <class T>
    bool drive(void (T::*operation)());

    Timer pop_up_timer;
};

} // namespace sorvane
