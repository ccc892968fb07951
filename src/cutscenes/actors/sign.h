#pragma once

#include "core/actor.h"

namespace sorvane {

// A signpost, which the hero sets spinning as he dashes by.
class Sign final : public Actor {
public:
    static constexpr std::string_view name = "sign";

    Sign();

    void run_timers() override;
    void contacts() override;

    void spin();

private:
    bool brushed = false;
    Timer spin_timer;
};

} // namespace sorvane
