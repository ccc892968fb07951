#pragma once

#include "core/roles/solidity.h"
#include "enemies/senses.h"

namespace sorvane {

// A wrapper that shoots its block into the air when the hero comes near, and lets it down slowly.
class CheekyChocolate final : public Hazard {
public:
    static constexpr std::string_view name = "cheeky_chocolate";

    CheekyChocolate();

    void on_create() override;
    void run_timers() override;
    void step() override;

    bool shooting = false;

private:
    void pop_block();
    void lower_block();
    void catch_block();
    void move_block(double distance, Motion motion);

    Lookout lookout;
    Ref<Actor> block;
    Timer lower_timer;
    Timer catch_timer;
    Timer rest_timer;
};

// The foil behind the block.
class CheekyChocolateBack final : public Actor {
public:
    static constexpr std::string_view name = "cheeky_chocolate_back";

    CheekyChocolateBack();
};

} // namespace sorvane
