#pragma once

#include <array>
#include <optional>

#include "core/actor.h"
#include "core/camera/shaking_camera.h"

namespace sorvane {

inline constexpr int camera_sets = 4;

// The level camera. It follows the hero within one of four sets of bounds. Its position is the view's centre.
class Camera final : public Actor, public ShakingCamera {
public:
    static constexpr std::string_view name = "camera";

    void on_create() override;
    void step() override;

    // The choice outlasts a restart at the checkpoint.
    void select_set(int number);
    // Pans to a point and back to the hero.
    void peek_at(Vec2 target);
    // Looks at this point for the rest of the room, whatever the bounds.
    void frame_exit(Vec2 point) { exit_point = point; }

    bool long_shake = false;

private:
    // The lines that the view's edges keep within.
    struct Bounds {
        double left;
        double top;
        double right;
        double bottom;
    };

    Bounds room_bounds() const;
    std::optional<Bounds> marked_bounds(int set) const;
    Vec2 keep_within(const Bounds& limits, Vec2 wanted, double late_drop = 0) const;
    Vec2 next_target() const;
    void shake();

    std::array<Bounds, camera_sets> bounds{};
    int camera_number = 1;
    Vec2 eased_centre;
    Vec2 target;
    std::optional<Vec2> exit_point;
};

// The point that the camera follows during a peek.
class CameraPeek final : public Actor {
public:
    static constexpr std::string_view name = "camera_peek";

    void start_peek(Vec2 target);
    void run_timers() override;

private:
    Timer return_timer;
    Timer end_timer;
};

} // namespace sorvane
