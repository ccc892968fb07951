/*
 * Brings the hero out of the ground at the start of a level. He lies buried until the first jump
 * press calls emerge(), which lifts him with a tween; finish_emerging() then hands him over to
 * normal play.
 */
#include "core/hero/tovrik.h"

#include "art/core/effects.h"
#include "baked/sounds.h"
#include "core/roles/listeners.h"
#include "core/stage/stage_logic.h"
#include "core/stage/stage_sounds.h"

namespace sorvane {
namespace {

constexpr double emergence_rise = 64;
constexpr double emergence_rise_frames = 18;
constexpr double emergence_frames = 18.6; // a little longer than the rise

} // namespace

void Tovrik::lie_buried() {
    show(poses().s_under_ground);
    create_named("arrow", {x - 16, bbox_top() - 82.0}, depth - 1);
    if (game().console_mode == ConsoleMode::windows) create_named("keyboard_hint", position(), -1);
}

void Tovrik::emerge() {
    stop_all_sounds();
    if (auto* stage = first<StageLogic>(); stage && game().timer_mode) stage->start_timer();

    // press_jump() checks this flag, so a second press during the rise does not start it again.
    entrance_tween = true;
    replay(poses().s_emerge);
    tween(Property::y, y - emergence_rise, {emergence_rise_frames, Ease::out_back});
    jump.hang = feel::apex_hang;
    entrance_timer.arm(emergence_frames);

    play(snd_pop);
    rumble(Rumble::emerge);
    puff_fountain(spr_puff_dirt, {x, bbox_bottom() - 8.0});
    for (LevelListener& listener : all<LevelListener>()) listener.on_hero_emerging();
}

void Tovrik::finish_emerging() {
    entrance_tween = false;
    // Gravity, footing and the choice of poses all wait for this flag.
    has_entered = true;
    can_double_jump = true;

    const StageSounds sounds = sounds_of(game().stage_type);
    loop(sounds.ambience);
    loop(sounds.theme);
    create_named("direction_hint", position(), -2);
}

} // namespace sorvane
