#pragma once

#include "mechanics/generator.h"

namespace sorvane {

// A drop of slime. It swells from the ceiling, wobbles, and falls through everything but a `drip_end`, the
// hero and mice.
class SlimeDrop final : public Actor {
public:
    static constexpr std::string_view name = "drop";

    SlimeDrop();

    void on_create() override;
    void run_timers() override;
    void contacts() override;

private:
    void burst();

    Timer wobble_timer;
    Timer release_timer;
};

// Its drops let go before the next is due, so it never holds two.
class DripGenerator final : public Generator {
public:
    static constexpr std::string_view name = "drip_generator";

    DripGenerator();

    void on_create() override;

private:
    void spawn() override;
};

} // namespace sorvane
