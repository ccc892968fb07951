#include "cutscenes/ending/ending_backgrounds.h"

#include "art/cutscenes/ending_backgrounds.h"
#include "platform/graphics/canvas.h"

namespace sorvane {

void EndingBackgrounds::run_timers() {
    if (!due(fade_timer)) return;
    tween(Property::alpha, 1, 0, {fade_frames, Ease::in_out_quad});
    if (++fade_count < fade_limit) fade_timer.arm(fade_frames);
}

// Only the one that is fading and the one behind it can be seen.
void EndingBackgrounds::draw(Canvas& canvas) const {
    const Vec2 corner = canvas.origin() - Vec2{2, 2};
    if (fade_count < spr_ending_bg.frames) canvas.repeat(spr_ending_bg, fade_count, corner, true, false);
    if (fade_count > 0) canvas.repeat(spr_ending_bg, fade_count - 1, corner, true, false, alpha);
}

} // namespace sorvane
