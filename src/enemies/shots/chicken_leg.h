#pragma once

#include "enemies/shots/shot.h"

namespace sorvane {

// Flies in a short arc, and bursts on terrain and walls.
class ChickenLeg : public Shot {
public:
    static constexpr std::string_view name = "chicken_leg";

    explicit ChickenLeg(Side way = Side::left);

    void step() override;

protected:
    ChickenLeg(const Sprite& picture, Vec2 thrown) : Shot(picture) { set_velocity(thrown); }
};

} // namespace sorvane
