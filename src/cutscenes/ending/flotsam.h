#pragma once

#include "core/actor.h"

namespace sorvane {

// Waits above the view, and then jitters slowly down through it.
class EndingBubble final : public Actor {
public:
    static constexpr std::string_view name = "ending_bubble";

    EndingBubble();

    void on_create() override;
    void step() override;
};

class EndingClouds final : public Actor {
public:
    static constexpr std::string_view name = "ending_clouds_new";

    EndingClouds();

    void step() override;
};

// Hangs in the water and turns, each at its own rate.
class Tumbler : public Actor {
public:
    void on_create() override { turning_speed = looks_random().integer(-50, 50); }
    void step() override;

protected:
    using Actor::Actor;

    double turning_speed = 0;
};

class EndingHugeCrate final : public Tumbler {
public:
    static constexpr std::string_view name = "ending_huge_crate";

    EndingHugeCrate();
};

class EndingBoulder final : public Tumbler {
public:
    static constexpr std::string_view name = "ending_boulder";

    EndingBoulder();

    void draw(Canvas& canvas) const override;
};

} // namespace sorvane
