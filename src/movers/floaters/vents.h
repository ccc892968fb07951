#pragma once

#include "mechanics/generator.h"

namespace sorvane {

// A vent in the sea floor that lets something rise from it at a steady rhythm.
class Vent : public Generator {
public:
    void tunables(Tunables& list) override;
    void on_create() override;

protected:
    using Generator::Generator;

private:
    double delay = 0;
    bool on_trigger = false; // it releases nothing by itself
};

class BalloonGenerator final : public Vent {
public:
    static constexpr std::string_view name = "balloon_generator";

    BalloonGenerator();

private:
    void spawn() override;
};

// Between the big bubbles it keeps up a trail of small ones.
class BigBubbleGenerator final : public Vent {
public:
    static constexpr std::string_view name = "big_bubble_generator";

    BigBubbleGenerator();

    void on_create() override;
    void run_timers() override;

private:
    void spawn() override;
    void trickle();

    Timer trickle_timer;
};

} // namespace sorvane
