#pragma once

#include "core/actor.h"
#include "core/roles/listeners.h"

namespace sorvane {

// The controller that is carried through every room: the save, rumble and the system's services.
class Global final : public Actor, public RunsWhilePaused {
public:
    static constexpr std::string_view name = "global";

    Global() { persistent = true; }

    void request_save() {}
    void request_load() {}
    void play_rumble(Rumble /*name*/) {}
    void clear_errors() {}
    void grant_achievement(Achievement /*achievement*/) {}
};

} // namespace sorvane
