#pragma once

#include <vector>

#include "scenery/landscapes.h"
#include "scenery/sea_light_fade.h"

namespace sorvane {

// Makes a room a place in one of the worlds: it draws that world's backdrop, and brings its terrain.
class Scenery final : public Actor {
public:
    explicit Scenery(const Landscape& shown) : name(shown.name), landscape(&shown) {}

    void on_create() override;
    void draw(Canvas& canvas) const override;

    std::string_view name;

private:
    Vec2 position_of(const ParallaxLayer& layer, const Canvas& canvas) const;
    void draw_zenith(Canvas& canvas) const;

    const Landscape* landscape;
    Ref<SeaLightFade> fade_actor;
};

// The kinds that give a level the look of its world.
std::vector<std::string_view> scenery_of_level(std::string_view room_name);

} // namespace sorvane
