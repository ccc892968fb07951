#pragma once

#include "core/actor.h"

namespace sorvane {

// The big bubble round the hero while he floats in it.
class BubbleOverlay final : public Actor {
public:
    static constexpr std::string_view name = "bubble_overlay";
    static constexpr double rising_speed = units(7);

    BubbleOverlay();

    void step() override;
    void contacts() override;

    void surround(const Actor& rider) { place_at(rider.position() - sprite_size() / 2); }
    void burst();

private:
    void drop_hero() const;
};

} // namespace sorvane
