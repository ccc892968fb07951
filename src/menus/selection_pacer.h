#pragma once

#include <optional>

#include "menus/controls.h"

namespace sorvane {

// Paces a menu's selection: a move for a fresh press, repeats while a direction is held, and never two moves
// within six frames.
class SelectionPacer {
public:
    explicit SelectionPacer(double repeat_frames) : repeat_frames_(repeat_frames) {}

    void run_timers() { moving_.tick(); }

    // Both tell whether to try a move. `repeats` is asked once a frame.
    bool takes_fresh_press() {
        if (press_timer_ != 0) return false;
        press_timer_ = 1;
        return true;
    }
    bool repeats() {
        const bool due = held.any() && press_timer_ >= repeat_frames_;
        press_timer_ = held.any() && !due ? press_timer_ + 1 : 0;
        return due;
    }

    // The way to move, unless the last try was too recent.
    std::optional<Direction> try_move() {
        if (moving_.armed()) return std::nullopt;
        moving_.arm(6);
        for (const Direction direction : directions) {
            if (held.has(direction)) return direction;
        }
        return std::nullopt;
    }
    void moved() { press_timer_ = 0; }

    ButtonSet<Direction> held;

private:
    double repeat_frames_;
    int press_timer_ = 0;
    Timer moving_;
};

} // namespace sorvane
