/*
 * Runs a wrapper that throws its block up when the hero comes within reach. Three timers pass
 * control along: pop_block arms the lowering, lower_block the catch and catch_block the rest,
 * after which shooting is cleared and the lookout is asked again. The block is a separate actor,
 * moved only by tweens.
 */
#include "enemies/turrets/chocolate.h"

#include "art/enemies/chocolate.h"
#include "baked/sounds.h"
#include "mechanics/props/small_props.h"

namespace sorvane {
namespace {

constexpr double reach = 100;
constexpr Motion rise{42, Ease::out_quad};

struct Flight {
    double height;
    Motion descent;
};

Flight flight_in(StageType stage) {
    // In space the block goes higher and takes longer to come down: 192 over 204 frames, against
    // 128 over 120.
    return stage == StageType::space ? Flight{192, {204, Ease::in_quad}} : Flight{128, {120, Ease::in_quad}};
}

} // namespace

CheekyChocolate::CheekyChocolate() : Hazard(spr_choc_normal) {}

void CheekyChocolate::on_create() {
    // The wrapper is in front, the block one depth behind it and the foil one further back.
    block = create<ChocolateBlock>(position() - Vec2{4, 10}, depth + 1);
    create<CheekyChocolateBack>(position(), depth + 2);
}

void CheekyChocolate::run_timers() {
    if (due(lower_timer)) lower_block();
    if (due(catch_timer)) catch_block();
    if (due(rest_timer)) shooting = false;
}

void CheekyChocolate::step() {
    if (shows(spr_choc_shoot) && on_last_frame()) replay(spr_choc_normal);
    if (!shooting && lookout.sees_hero_within(*this, reach)) pop_block();
}

void CheekyChocolate::pop_block() {
    shooting = true;
    replay(spr_choc_shoot);
    play_on_screen(snd_bounce);
    move_block(-flight_in(game().stage_type).height, rise);
    // The extra 12 frames let the rise finish first, because lowering adds its distance to the
    // block's current y. Outside space the block starts down at frame 54, is caught at 174 and the
    // wrapper is ready at 198.
    lower_timer.arm(rise.frames + 12);
}

void CheekyChocolate::lower_block() {
    const auto [height, descent] = flight_in(game().stage_type);
    move_block(height, descent);
    catch_timer.arm(descent.frames);
}

void CheekyChocolate::catch_block() {
    replay(spr_choc_shoot);
    rest_timer.arm(24);
}

void CheekyChocolate::move_block(double distance, Motion motion) {
    // The block is looked up on each use and may be gone; then nothing moves, but the timers still
    // run their course.
    if (Actor* slab = get(block)) slab->tween(Property::y, slab->y + distance, motion);
}

CheekyChocolateBack::CheekyChocolateBack() : Actor(spr_choc_back) {}

} // namespace sorvane
