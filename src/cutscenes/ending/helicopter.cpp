/*
 * Flies the helicopter in and keeps its looped sound in step with the view, setting the gain again
 * every few frames from the vertical distance between the two centres.
 */
#include "cutscenes/ending/helicopter.h"

#include "art/cutscenes/helicopter.h"
#include "baked/sounds.h"
#include "cutscenes/stagecraft.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr double gain_period = 6;
constexpr double loudest = 0.5;

} // namespace

Helicopter::Helicopter() : Actor(spr_helicopter) {}

void Helicopter::on_create() {
    // Silenced before the loop starts, since the first real gain comes only 6 frames later.
    set_gain(snd_helicopter, 0);
    loop(snd_helicopter);
    gain_timer.arm(gain_period);
}

void Helicopter::run_timers() {
    hover.run(*this);
    if (!due(gain_timer)) return;
    gain_timer.arm(gain_period);
    set_gain(snd_helicopter, loudest * heard_from(centre().y - view_centre(*this).y));
}

void Helicopter::draw(Canvas& canvas) const {
    canvas.sprite(spr_helicopter_ladder, 0, position());
    Actor::draw(canvas);
}

void Helicopter::descend_to(double height) {
    tween(Property::y, height, {156, Ease::out_quad});
    // The descent takes 156 frames, which leaves 42 before the hover starts.
    hover.start_in(198); // it hangs still for a moment first
}

} // namespace sorvane
