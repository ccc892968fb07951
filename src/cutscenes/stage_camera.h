#pragma once

#include "core/actor.h"
#include "core/camera/shaking_camera.h"

namespace sorvane {

// A camera that follows nobody. Its position is the view's centre, and only the view shakes.
class StageCamera : public Actor, public ShakingCamera {
public:
    static constexpr std::string_view name = "cutscene_camera";

    void on_create() override { aim(); }
    void step() override { aim(); }

private:
    void aim();
};

} // namespace sorvane
