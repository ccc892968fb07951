#pragma once

#include <array>

#include "core/actor.h"
#include "core/roles/listeners.h"

namespace sorvane {

// The record of one pad connected to a Switch. Whichever was used last is the player's.
class Controller final : public Actor, public RunsWhilePaused {
public:
    static constexpr std::string_view name = "Controller";

    explicit Controller(int slot = 0) : pad(slot) { persistent = true; }

    void step() override;

    bool joy_con_pair = false;

private:
    int pad;
};

// Keeps one record for each pad as they come and go.
class SwitchPads {
public:
    void take_events(Actor& owner);

private:
    std::array<Ref<Controller>, pad_slots> records;
};

} // namespace sorvane
