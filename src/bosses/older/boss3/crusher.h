#pragma once

#include "bosses/boss_button.h"
#include "bosses/ram.h"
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
    void run_timers() override { ram.run_timers(*this); }
    void step() override;
    void contacts() override;
    void end_step() override;

    int boss_number() const override { return 3; }
    void set_off(int /*button_number*/) override { drop_crusher(); }
    void drop_crusher();

private:
    Ram ram;
    Ref<Actor> pole;
    Ref<Actor> hurt_area;
};

} // namespace sorvane
