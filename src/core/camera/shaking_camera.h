#pragma once

#include "core/actor.h"

namespace sorvane {

// A camera that `shake_camera` reaches.
class ShakingCamera {
public:
    virtual ~ShakingCamera() = default;

    double shakeValue = 0;

protected:
    // How far this frame's shake throws the view. Asked once a frame, as it lets the shake die down.
    Vec2 next_jolt(Random& chance) {
        constexpr double shakePower = 5;
        constexpr double decay = 0.1;
        if (is_zero(shakeValue)) return {};

        const double reach = shakeValue * shakeValue * shakePower;
        shakeValue = approach(shakeValue, 0.0, decay);
        return {chance.real(-reach, reach), chance.real(-reach, reach)};
    }
};

} // namespace sorvane
