#pragma once

#include "core/actor.h"
#include "platform/graphics/canvas.h"

// A pair that draws just before and just after the terrain, and makes it alone ripple. A room needs both.
namespace sorvane {

class TileLayerWaveBegin final : public Actor {
public:
    static constexpr std::string_view name = "tile_layer_wave_begin";

    void on_create() override { depth = layer::terrain + 1; }
    void draw(Canvas& canvas) const override { canvas.begin_layer(); }
};

class TileLayerWaveEnd final : public Actor {
public:
    static constexpr std::string_view name = "tile_layer_wave_end";

    void on_create() override { depth = layer::terrain - 1; }
    void draw(Canvas& canvas) const override {
        canvas.end_layer(Wave::sea, 1000 * world().room_frame() / seconds(1));
    }
};

} // namespace sorvane
