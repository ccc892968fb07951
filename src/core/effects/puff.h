#pragma once

#include "core/actor.h"

namespace sorvane {

// A cloud that plays its picture once. `Actor::puff` makes them.
class Puff final : public Actor {
public:
    static constexpr std::string_view name = "puff";
    static constexpr Vec2 half_size{8, 8};

    explicit Puff(const Sprite& picture) : Actor(picture) {}

    void step() override {
        if (on_last_frame()) remove();
    }
};

} // namespace sorvane
