#pragma once

#include "core/actor.h"
#include "core/effects/hover.h"
#include "core/roles/goal.h"

namespace sorvane {

// A level's one star. It counts only if he goes on to finish the level.
class CollectableStar final : public Prize {
public:
    static constexpr std::string_view name = "collectable_star";

    CollectableStar();

    void tunables(Tunables& list) override { list.ignore<int>("key_number"); }
    void on_create() override;
    void run_timers() override { hover.run(*this); }
    void contacts() override;

private:
    Hover hover{8};
};

// One of the sparkles that he strews as he flies off.
class Sparkle final : public Actor {
public:
    static constexpr std::string_view name = "star";

    Sparkle();

    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    Timer fade_timer;
};

} // namespace sorvane
