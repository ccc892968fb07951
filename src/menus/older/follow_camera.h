#pragma once

#include "core/actor.h"
#include "core/camera/shaking_camera.h"

namespace sorvane {

// A view that trails the walker, for a node map larger than the screen. None of the five is.
class FollowCamera final : public Actor, public ShakingCamera {
public:
    static constexpr std::string_view name = "overworld_camera_old";

    void step() override;
};

} // namespace sorvane
