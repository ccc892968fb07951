#include "enemies/marks.h"

#include "art/enemies/faces.h"
#include "baked/sounds.h"

namespace sorvane {

Exclamation::Exclamation(Side leaning) : Actor(SpritePair{spr_exclamation_right, spr_exclamation}[leaning]) {}

Exclamation& Exclamation::over(Actor& owner, double height, int at_depth, Side leaning) {
    const Vec2 corner{owner.centre().x - spr_exclamation.width / 2.0, owner.y - height};
    return owner.create<Exclamation>(corner, at_depth, leaning);
}

SnoozeZ::SnoozeZ() : Actor(spr_snooze_z) {}

void SnoozeZ::on_create() {
    tween(Property::y, y - 24, {120, Ease::out_back});
    vanish_timer.arm(54);
}

void SnoozeZ::run_timers() {
    if (due(vanish_timer)) remove();
}

void Snorer::breathe_out(Actor& sleeper, Vec2 letter_at) {
    constexpr int letter_depth = -4;
    sleeper.create<SnoozeZ>(letter_at, letter_depth);
    snore_ = !snore_;
    if (snore_) sleeper.play_on_screen(snd_snore);
}

BigSnoozeZ::BigSnoozeZ() : Actor(spr_big_snooze_z) {}

void BigSnoozeZ::on_create() {
    constexpr Motion rise{156};
    tween(Property::y, y - 96, rise);
    vanish_timer.arm(rise.frames);
}

void BigSnoozeZ::run_timers() {
    if (due(vanish_timer)) remove();
}

} // namespace sorvane
