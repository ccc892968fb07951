#pragma once

#include "core/roles/solidity.h"
#include "mechanics/debris.h"

namespace sorvane {

// One tile of a wall that is there to be ridden through. It is only a picture: its mask is what blocks the
// way.
class BrickWall final : public Actor {
public:
    static constexpr std::string_view name = "brick_wall";

    BrickWall();

    void break_wall();
};

class BrickWallMask final : public Wall {
public:
    static constexpr std::string_view name = "brick_wall_mask";

    BrickWallMask();

    bool stretches() const override { return true; }
};

class BrickWallBrick final : public Debris {
public:
    static constexpr std::string_view name = "brick_wall_brick";

    explicit BrickWallBrick(const Sprite& picture) : Debris(picture) {}

    void on_create() override;
};

} // namespace sorvane
