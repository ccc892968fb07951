#include "movers/path/thud.h"

#include "art/core/effects.h"
#include "baked/sounds.h"

namespace sorvane {
namespace {

constexpr double inset = 8; // half a puff
constexpr double rebound = 32;

// Three puffs on the edge that struck, at one end, the middle and the other end, all flying back from it.
void raise_dust(Actor& mover, Vec2 direction) {
    const Box box = mover.box();
    const Vec2 back = direction * -rebound;
    const bool vertical = is_zero(direction.x);
    const Vec2 along = vertical ? Vec2{1, 0} : Vec2{0, 1};
    const auto puff_at = [&](double place, double spread) {
        const Vec2 at = vertical ? Vec2{place, direction.y < 0 ? box.top : box.bottom - inset}
                                 : Vec2{direction.x < 0 ? box.left : box.right - inset, place};
        mover.puff(spr_puff, at, back + along * spread);
    };

    puff_at(vertical ? box.left : box.top - inset, 0);
    puff_at((vertical ? box.left + mover.sprite_width() / 2 : box.top + mover.sprite_height() / 2) - inset,
            -rebound);
    puff_at((vertical ? box.right : box.bottom) - inset, rebound);
}

} // namespace

void thud(Actor& mover, Vec2 direction) {
    mover.play(snd_big_thud);
    mover.shake_camera(1.1);
    raise_dust(mover, direction);
}

} // namespace sorvane
