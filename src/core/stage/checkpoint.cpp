/*
 * Runs the checkpoint and its flag: the first touch by a hero in play marks the checkpoint as
 * passed in the game state, and the flag goes up. That state outlives the room's actors, so a
 * checkpoint created after it was passed starts with its flag flying.
 */
#include "core/stage/checkpoint.h"

#include "art/core/markers.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

constexpr Vec2 flag_lowered{20, 60};
constexpr Vec2 flag_flying{20, 18};
constexpr double flag_hoisted_y = 20;

} // namespace

CheckpointFlag::CheckpointFlag() : Actor(spr_checkpoint_flag) {}

void CheckpointFlag::raise_flag(double to_y) {
    show(spr_checkpoint_flag_go);
    tween(Property::y, to_y, {30, Ease::out_bounce});
}

Checkpoint::Checkpoint() : Actor(spr_checkpoint) {}

void Checkpoint::on_create() {
    if (game().timer_mode || game().hard_mode) return remove();

    const bool passed = game().checkpoint_passed;
    auto& made =
        create<CheckpointFlag>(position() + (passed ? flag_flying : flag_lowered), layer::instances + 1);
    if (passed) made.show(spr_checkpoint_flag_go);
    flag = made;
}

void Checkpoint::contacts() {
    // The passed mark also makes this happen once: later touches return here.
    if (game().checkpoint_passed || !touching<Tovrik>() || !hero_in_play()) return;
    game().checkpoint_passed = true;
    // A star he already holds is kept with the checkpoint.
    if (hero()->star_collected) game().star_collected = true;
    rumble(Rumble::item);
    play(snd_woosh);
    if (CheckpointFlag* cloth = get(flag)) cloth->raise_flag(y + flag_hoisted_y);
}

} // namespace sorvane
