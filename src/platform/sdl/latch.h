#pragma once

#include "platform/input/input.h"

#include <map>

namespace sorvane::sdl {

// Shows the game one change of a button per frame, so that a press or a release shorter than a frame is not
// lost.
class Latch {
public:
    void set(bool down) {
        if (down == down_) return;
        down_ = down;
        // A burst typed during a stall is not played back at length.
        unseen_changes_ += unseen_changes_ < most_unseen_changes ? 1 : -1;
    }

    bool next_frame() {
        if (unseen_changes_ > 0) --unseen_changes_;
        return down_ != (unseen_changes_ % 2 == 1);
    }

private:
    static constexpr int most_unseen_changes = 3;

    bool down_ = false;
    int unseen_changes_ = 0;
};

template <class Button>
class Latches {
public:
    void set(Button button, bool down) { latches_[button].set(down); }

    ButtonSet<Button> next_frame() {
        ButtonSet<Button> held;
        for (auto& [button, latch] : latches_) held.set(button, latch.next_frame());
        return held;
    }

private:
    std::map<Button, Latch> latches_;
};

} // namespace sorvane::sdl
