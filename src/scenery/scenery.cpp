/*
 * Draws a landscape behind the room and brings what goes with it. on_create adds the terrain and,
 * if some layer pulses, the fade whose light draw later uses as that layer's alpha.
 * scenery_of_level picks the kinds for a room by its stage type.
 */
#include "scenery/scenery.h"

#include <algorithm>

#include "platform/graphics/canvas.h"
#include "scenery/older/landscapes.h"

namespace sorvane {
namespace {

// Greater depth is drawn sooner, so doubling puts the scenery behind the backdrops' layer.
constexpr int behind_everything = 2 * layer::backdrops; // a room's own backdrops included

const Landscape& landscape_of(StageType type) {
    const auto world = std::ranges::find(landscapes(), type, &Landscape::stage_type);
    if (world != landscapes().end()) return *world;
    return *std::ranges::find(older_landscapes(), type, &Landscape::stage_type);
}

} // namespace

void Scenery::on_create() {
    depth = behind_everything;
    create<Terrain>({}, layer::terrain, landscape->material);
    if (std::ranges::any_of(landscape->layers, &ParallaxLayer::pulses))
        fade_actor = create<SeaLightFade>({}, 0);
}

// Layers are placed as they are drawn, so they can never lag behind the view.
void Scenery::draw(Canvas& canvas) const {
    draw_zenith(canvas);
    // There is no fade where no layer pulses, and layers are then drawn at full alpha.
    const SeaLightFade* fade = get(fade_actor);
    for (const ParallaxLayer& layer : landscape->layers) {
        layer.draw(canvas, position_of(layer, canvas), layer.pulses && fade ? fade->light() : 1);
    }
}

Vec2 Scenery::position_of(const ParallaxLayer& layer, const Canvas& canvas) const {
    return layer.position(canvas.origin(), canvas.size(), world().room_height(), world().room_frame());
}

void Scenery::draw_zenith(Canvas& canvas) const {
    const ParallaxLayer& rearmost = landscape->layers.front();
    // This is the height left open above the rearmost layer: a 150 pixel sprite at the foot of a
    // 180 pixel view leaves 30. A tiled layer fills that space itself.
    const double bare = position_of(rearmost, canvas).y - rearmost.sprite.origin_y - canvas.origin().y;
    if (bare > 0 && rearmost.fit != ParallaxLayer::Fit::tiled) {
        canvas.rectangle(canvas.origin(), {canvas.size().x, bare}, landscape->zenith);
    }
}

std::vector<std::string_view> scenery_of_level(std::string_view room_name) {
    const Landscape& landscape = landscape_of(stage_type_of_room(room_name));
    if (landscape.effect.empty()) return {landscape.name};
    return {landscape.name, landscape.effect};
}

} // namespace sorvane
