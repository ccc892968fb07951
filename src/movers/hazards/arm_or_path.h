#pragma once

#include "core/roles/solidity.h"
#include "mechanics/platforms/rotator_child.h"
#include "movers/path/on_path.h"

namespace sorvane {

// A hazard that circles a rotator's hub, walks a route, or does neither and stands still.
// Nothing can start one that waits.
class ArmOrPath : public OnPath<Hazard>, public RotatorArm {
public:
    void tunables(Tunables& list) override {
        OnPath::tunables(list);
        list.add("rotator_object", rotator_object);
    }

    void on_create() override {
        if (!rotator_object && path.set_path) OnPath::on_create();
    }

    void step() override { orbit.turn(*this); }

    void join_rotator(const Actor& hub, double rotate_speed) override {
        orbit.join(*this, hub, rotate_speed);
    }

protected:
    explicit ArmOrPath(const Sprite& sprite) : OnPath(sprite, path_rules::saw) {}

    bool rotator_object = false; // it wins over `set_path`

private:
    RotatorChild orbit;
};

} // namespace sorvane
