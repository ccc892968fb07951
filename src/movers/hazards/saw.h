#pragma once

#include "art/movers/saws.h"
#include "movers/hazards/arm_or_path.h"

namespace sorvane {

// The saw and the spiked ball. A room frees one to walk its route by setting `set_path` and clearing
// `rotator_object`.
class Saw final : public ArmOrPath {
public:
    Saw(std::string_view kind, const Sprite& sprite) : ArmOrPath(sprite), name(kind) {
        rotator_object = true;
        path.set_path = false;
    }

    void on_create() override {
        ArmOrPath::on_create();
        if (shows(spr_saw) && game().stage_type == StageType::meadow) show(spr_saw_dark);
    }

    std::string_view name;
};

} // namespace sorvane
