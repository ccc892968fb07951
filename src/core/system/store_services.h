#pragma once

#include "core/actor.h"

namespace sorvane {

// Lets the PC store's service do its work, in every room from the first on.
class SteamGlobal final : public Actor {
public:
    static constexpr std::string_view name = "steam_global";

    SteamGlobal() { persistent = true; }

    void step() override;
};

// Tells the running system's service, if it has one.
void report_achievement(Achievement achievement, const GameState& game, const Services& services);

} // namespace sorvane
