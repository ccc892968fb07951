#pragma once

#include "core/roles/solidity.h"
#include "mechanics/roles.h"
#include "movers/path/on_path.h"

namespace sorvane {

// A stretch of the deadly surface. The room's first one tells the water's height.
class RisingWater final : public StartableOnPath<Hazard>, public WaterSurface {
public:
    static constexpr std::string_view name = "rising_water";

    RisingWater();

    double surface_y() const override { return y; }
};

// The water under the surface: as wide as the room, and deep enough to fill the view.
class RisingWaterBottom final : public StartableOnPath<Hazard> {
public:
    static constexpr std::string_view name = "rising_water_bottom";

    RisingWaterBottom();

    void on_create() override;
};

} // namespace sorvane
