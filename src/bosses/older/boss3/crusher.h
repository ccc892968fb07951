#pragma once

#include "bosses/boss_button.h"
#include "mechanics/plain.h"

namespace sorvane {

extern const PlainKind boss3_pole;
extern const PlainKind boss3_crusher_hurt;

// A spiked weight on a pole. It rebounds from the boss at once, but after a miss it lies for a while.
class Boss3Crusher final : public Actor, public BossTrap {
public:
    static constexpr std::string_view name = "boss3_crusher";

    Boss3Crusher();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;
    void end_step() override;

    int boss_number() const override { return 3; }
    void set_off(int /*button_number*/) override { drop_crusher(); }
    void drop_crusher();

private:
    void stop_at(double height);
    void rise();

    double origin_y = 0;
    bool go = false; // away from its rest
    bool falling = false;
    Ref<Actor> pole;
    Ref<Actor> hurt_area;
    Timer rise_timer;
    Timer rest_timer;
};

} // namespace sorvane
