#pragma once

#include "core/actor.h"
#include "core/camera/shaking_camera.h"

namespace sorvane {

// The view of a world map, centred on its position and moved by tweens.
// The corner that it publishes leaves the shake out, so that what is pinned to the screen shakes along.
class OverworldCamera final : public Actor, public ShakingCamera {
public:
    static constexpr std::string_view name = "overworld_camera";

    void on_create() override { step(); }
    void step() override;
};

} // namespace sorvane
