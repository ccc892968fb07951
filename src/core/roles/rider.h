#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// A rider's hold on a platform. It outlasts the contact by a few frames, so that a sinking platform keeps
// him.
struct Rider {
    static constexpr int grace_frames = 6;

    // The rider's own landing test has found this platform.
    void land(const Actor& self, Platform& platform) {
        platform_check = true;
        current_platform = platform;
        if (platform_release_delay == 0 || !is_zero(self.hspeed)) platform_pos_x = self.x - platform.x;
        platform_release_delay = grace_frames;
    }

    // Once a frame, after the landing test.
    void settle() {
        if (platform_check || platform_release_delay == 0) on_platform = platform_check;
        platform_check = false;
        platform_release_delay = approach(platform_release_delay, 0, 1);
    }

    // Takes the rider to its seat on the platform, no further than the terrain lets it. Held back, it keeps
    // the place on the platform that it got to. It does not let go: once the platform has moved out from
    // under it, its own landing test stops finding the platform, and the hold lapses after the grace frames.
    void carry(Actor& self, const Platform& platform, Vec2 seat) {
        if (!self.move_short_of_terrain({seat.x, self.y}))
            platform_pos_x = self.x - platform.riding_corner().x;
        self.move_short_of_terrain({self.x, seat.y});
    }

    Ref<Platform> current_platform;
    bool on_platform = false;
    bool platform_check = false;
    int platform_release_delay = 0;
    double platform_pos_x = 0; // the rider's x less the platform's
};

} // namespace sorvane
