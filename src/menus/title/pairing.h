#pragma once

#include "core/actor.h"

namespace sorvane {

// Finds the player's pad on the title. On Xbox One it is first paired with a signed-in user.
class Pairing {
public:
    // Once a frame. True when the player has asked to start.
    bool read_pads(Actor& title);

    bool paired() const { return paired_; }
    bool showing_account_picker() const { return showing_account_picker_; }
    const Sprite* gamer_picture() const { return gamer_picture_; }

private:
    bool find_player(Actor& title);
    bool follow_player(Actor& title);
    void take_picker_answer(Actor& title);
    void open_picker(Actor& title, int pad);
    void pair(Actor& title, int pad, XboxUser user);

    bool paired_ = false;
    bool showing_account_picker_ = false;
    const Sprite* gamer_picture_ = nullptr;
};

} // namespace sorvane
