#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// Ground that crumbles for good a moment after the hero steps on it.
class CollapsingGround final : public Wall {
public:
    static constexpr std::string_view name = "collapsing_ground";

    CollapsingGround();

    void run_timers() override;
    void step() override;

private:
    void start_shaking();
    void crumble();

    Timer whiten_timer;
    Timer crumble_timer;
};

} // namespace sorvane
