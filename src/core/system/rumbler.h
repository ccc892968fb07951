#pragma once

#include "core/rumble.h"
#include "platform/world/timer.h"

namespace sorvane {

class Haptics;
struct GameState;

// Plays rumbles on the player's pad: as haptic sounds on PlayStation 5, elsewhere on its two motors.
class Rumbler {
public:
    // A newer rumble replaces one that is still running.
    void play(Rumble name, const GameState& game, Haptics& haptics);
    void tick(Haptics& haptics);

private:
    Timer stop_timer;
    int pad = 0; // whose motors were started; the player may pick up another before they stop
};

} // namespace sorvane
