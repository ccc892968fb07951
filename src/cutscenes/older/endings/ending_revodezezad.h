#pragma once

#include "core/actor.h"

namespace sorvane {

// The villain has the last word: he drops out of the sky, pops back into shape and strolls off past the sign.
class EndingRevodezezad final : public Actor {
public:
    static constexpr std::string_view name = "ending_revodezezad";

    EndingRevodezezad();

    void on_create() override { turning_speed = looks_random().integer(-50, 50); }
    void step() override;

    // Until then he only tumbles where he is.
    void drop_from(Vec2 above);

private:
    void come_down();
    void land();
    void recover();

    double turning_speed = 0;
    bool end_bit = false;
    bool hit_ground = false;
    bool popped = false;
};

} // namespace sorvane
