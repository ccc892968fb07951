#pragma once

#include "core/actor.h"

namespace sorvane {

// One of the harmless blasts that shake boss 15's remains.
class Boss15DeadExplosion final : public Actor {
public:
    static constexpr std::string_view name = "boss15_dead_explosion";

    Boss15DeadExplosion();

    void step() override;
};

// One volley: a blast and some smoke, somewhere about the wreck.
void burn_wreck(Actor& wreck);

} // namespace sorvane
