#pragma once

#include "core/actor.h"

namespace sorvane {

// What one world's ground is made of. See docs/kinds/scenery.md for what each sprite holds.
struct Material {
    std::string_view name;
    const Sprite& fill;
    const Sprite& top;
    const Sprite& left;
    const Sprite& right;
    const Sprite& underside;
    const Sprite& corners;
    const Sprite& nooks;
    const Sprite& finds;
};

// Draws the room's solid tiles, so that what looks solid is what is solid.
class Terrain final : public Actor {
public:
    explicit Terrain(const Material& made_of) : name(made_of.name), material(&made_of) {}

    void on_create() override { depth = layer::terrain; }
    void draw(Canvas& canvas) const override;

    std::string_view name;

private:
    const Material* material;
};

} // namespace sorvane
