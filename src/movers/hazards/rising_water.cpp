/*
 * The surface and the water below it move by the same path rules, and the lower piece is stretched
 * to fill the view.
 */
#include "movers/hazards/rising_water.h"

#include "art/movers/rising_water.h"

namespace sorvane {

RisingWater::RisingWater() : StartableOnPath(spr_rising_water, path_rules::rising_water) {}

RisingWaterBottom::RisingWaterBottom() : StartableOnPath(spr_rising_water_bottom, path_rules::rising_water) {}

void RisingWaterBottom::on_create() {
    OnPath::on_create();
    stretch_to({world().room_width(), game().screen_height + tile_size});
}

} // namespace sorvane
