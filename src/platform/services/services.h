#pragma once

#include "platform/audio/audio.h"
#include "platform/services/consoles.h"
#include "platform/services/haptics.h"
#include "platform/services/storage.h"
#include "platform/services/system.h"

namespace sorvane {

// All that lies outside the world. None of the pointers is ever null. Each interface's base class is its
// silent form, which holds no state.
struct Services {
    Audio* audio;
    Haptics* haptics;
    Storage* storage;
    System* system;
    Xbox* xbox;
    PlayStation* playstation;
    SwitchConsole* switch_console;
    PcStore* pc_store;

    // What a copy of the world talks to, from any thread: a PC with no save, on which nothing is heard.
    static Services silent();
};

} // namespace sorvane
