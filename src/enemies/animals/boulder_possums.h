#pragma once

#include "core/actor.h"

namespace sorvane {

// A possum flung out of a boulder in any direction.
class BoulderPossums final : public Actor {
public:
    static constexpr std::string_view name = "boulder_possums";

    BoulderPossums();

    void on_create() override;
    void step() override;
};

} // namespace sorvane
