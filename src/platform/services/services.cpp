/*
 * Points each service at one shared static object of its base class, so the pointers stay valid
 * between calls and a caller can replace those it provides itself.
 */
#include "platform/services/services.h"

namespace sorvane {

Services Services::silent() {
    static Audio audio;
    static Haptics haptics;
    static Storage storage;
    static System system;
    static Xbox xbox;
    static PlayStation playstation;
    static SwitchConsole switch_console;
    static PcStore pc_store;
    return {&audio, &haptics, &storage, &system, &xbox, &playstation, &switch_console, &pc_store};
}

} // namespace sorvane
