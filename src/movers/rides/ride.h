#pragma once

#include "core/effects/speed_tracker.h"
#include "core/hero/tovrik.h"
#include "movers/path/on_path.h"

namespace sorvane {

// Frames from a ride's making until it takes its depth from the hero's, who is there by then.
inline constexpr double depth_delay = 6;

// Something on a route that carries the hero. If it waits, his touch starts it.
template <class Base>
class Ride : public OnPath<Base> {
public:
    void step() override { speed_tracker.follow(*this); }

    void contacts() override {
        if (this->path.touch_to_start && this->template touching<Tovrik>()) this->path.start_path();
    }

protected:
    explicit Ride(const Sprite& sprite) : OnPath<Base>(sprite, path_rules::ride) {}

    void start_if_stood_on() {
        constexpr double reach = 2;
        constexpr double clearance = 10; // of his middle over its top
        if (!this->path.touch_to_start) return;
        const Tovrik* tovrik = this->template meets_at<Tovrik>({this->x, this->y - reach});
        if (tovrik && tovrik->y <= this->y - clearance) this->path.start_path();
    }

    SpeedTracker speed_tracker;
};

} // namespace sorvane
