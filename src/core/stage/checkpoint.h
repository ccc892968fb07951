#pragma once

#include "core/actor.h"

namespace sorvane {

class CheckpointFlag final : public Actor {
public:
    static constexpr std::string_view name = "checkpoint_flag";

    CheckpointFlag();

    void raise_flag(double to_y);
};

// Once the hero has touched it, he restarts here. Timer mode and hard mode have none.
class Checkpoint final : public Actor {
public:
    static constexpr std::string_view name = "checkpoint";

    Checkpoint();

    void on_create() override;
    void contacts() override;

private:
    Ref<CheckpointFlag> flag;
};

} // namespace sorvane
