#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/world/easing.h"
#include "platform/world/ref.h"

namespace sorvane {

class Instance;
class Population;

enum class Property : std::uint8_t { x, y, xscale, yscale, angle, alpha };

// How a timed move runs. Lengths are frames and may be fractional.
struct Motion {
    double frames = 0;
    Ease ease = Ease::linear;
    double delay = 0;
};

// The timed moves under way in a world.
class Tweens {
public:
    // When it begins it replaces every older tween of that property. Without `from` it begins where the
    // property is.
    void start(Instance& target, Property property, std::optional<double> from, double to, Motion motion);
    void stop(const Instance& target, Property property);

    void advance(Population& population);

private:
    struct Tween {
        Handle target;
        Property property;
        bool begun;
        bool over;
        Motion motion;
        std::optional<double> from;
        double to;
        double elapsed;
    };

    void begin(Tween& tween, Instance& target);
    static void apply(Tween& tween, Instance& target);

    std::vector<Tween> tweens_;
};

} // namespace sorvane
