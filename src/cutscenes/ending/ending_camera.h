#pragma once

#include "cutscenes/ending/helicopter.h"
#include "cutscenes/stage_camera.h"

namespace sorvane {

// Climbs to the surface, waits there for the family and the helicopter, and climbs on to meet it.
class EndingCamera final : public StageCamera {
public:
    static constexpr std::string_view name = "ending_camera";

    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw_screen(Canvas& canvas) const override;

private:
    void release_bird();
    bool at_surface() const;
    void stop_at_surface();
    void call_helicopter();
    void stop_at_helicopter();

    double held_y = 0;
    bool surfaced = false;
    std::size_t birds_to_come = 0;
    Ref<Helicopter> chopper; // until the camera has reached it
    Timer climb_timer;
    Timer bird_timer;
    Timer helicopter_timer;
};

} // namespace sorvane
