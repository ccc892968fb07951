#pragma once

#include "core/actor.h"

namespace sorvane {

// Sends up a sleeper's letters. Every other one comes with a snore.
class Snorer {
public:
    static constexpr double period = 42;

    void breathe_out(Actor& sleeper, Vec2 letter_at);
    // For the hero and the possum, who lie alike.
    void breathe_out(Actor& sleeper);

private:
    bool snore_ = false;
};

} // namespace sorvane
