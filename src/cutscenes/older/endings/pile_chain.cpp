/*
 * Plays an ending as a chain of timers in which one step arms the next. The hero rises, stands and
 * looks up, then ducks while children drop around him row by row. At last the children are swapped
 * for standing ones, he runs off to the left and the villain is dropped in. Without a
 * CutsceneTovrik nothing starts.
 */
#include "cutscenes/older/endings/pile_chain.h"

#include "art/core/hero.h"
#include "art/cutscenes/tovrik.h"
#include "baked/sounds.h"
#include "cutscenes/ending/surface.h"
#include "cutscenes/older/endings/ending_revodezezad.h"
#include "cutscenes/stagecraft.h"
#include "enemies/family/child_looks.h"

namespace sorvane {
namespace {

constexpr Motion rise{18, Ease::out_back};
constexpr double drop_period = 12;
constexpr double spacing = 28;

} // namespace

void PileChain::on_create() {
    for (CutsceneBaby& child : all<CutsceneBaby>()) baby_list.emplace_back(child);
    if (auto* tovrik = first<CutsceneTovrik>()) emerge(*tovrik);
}

void PileChain::run_timers() {
    auto* tovrik = first<CutsceneTovrik>();
    if (!tovrik) return;
    if (due(run_timer)) run_off(*tovrik);
    if (due(settle_timer)) stand_children_up();
    // drop_child() rearms this timer itself, so the drops end once the list is used up.
    if (due(drop_timer) && dropped < baby_list.size()) drop_child(tovrik->x);
    if (due(duck_timer)) duck(*tovrik);
    if (due(look_timer)) look_up(*tovrik);
    if (due(stand_timer)) stand(*tovrik);
}

void PileChain::emerge(CutsceneTovrik& tovrik) {
    tovrik.turning_speed = 0;
    tovrik.angle = 0;
    tovrik.replay(spr_tovrik_emerge);
    tovrik.tween(Property::y, tovrik.y - 64, rise);
    play(snd_pop);
    // Matches the length of the rise, so gravity and collisions return only when the tween is over
    // and cannot pull against it.
    stand_timer.arm(rise.frames);
    look_timer.arm(150);
}

void PileChain::stand(CutsceneTovrik& tovrik) {
    tovrik.no_gravity = false;
    tovrik.no_collide = false;
    tovrik.depth = layer::instances;
    tovrik.show(spr_tovrik_idle_left);
}

void PileChain::look_up(CutsceneTovrik& tovrik) {
    tovrik.show(spr_tovrik_look_up);
    surprise.puzzle(tovrik);
    duck_timer.arm(84);
}

void PileChain::duck(CutsceneTovrik& tovrik) {
    surprise.hide(tovrik);
    tovrik.show(spr_tovrik_duck);
    drop_timer.arm(drop_period);
    settle_timer.arm(720);
}

// Each row is two shorter than the one below, and is laid from the other side.
void PileChain::drop_child(double middle) {
    drop_timer.arm(drop_period);
    if (CutsceneBaby* child = get(baby_list[dropped++])) {
        // With a cap of 12 the offsets run from 168 to -168 in steps of 28, which makes 13 places.
        // The next row has a cap of 10 and runs from 140 to -140. A child that no longer exists
        // still uses up its place.
        const double from_middle = (pile_cap / 2.0 - pile_count) * spacing;
        child->place_at(
            {middle + toward(row_from, from_middle) - child->sprite_width() / 2, top_edge(*this) - 64});
        child->vspeed = units(30);
        child->depth = layer::instances2;
    }
    if (++pile_count <= pile_cap) return;
    // The floor of 2 keeps later rows at three places.
    pile_cap = std::max(2, pile_cap - 2);
    pile_count = 0;
    row_from = opposite(row_from);
}

void PileChain::stand_children_up() {
    for (CutsceneBaby& child : all<CutsceneBaby>()) {
        const Side outward = left_if(child.centre().x < view_centre(*this).x);
        create<EndingExitBaby>(child.position(), child.depth)
            .show(game().possum_mode ? *child.sprite_index : child_poses(child.colour).stand[outward]);
        child.remove();
    }
    run_timer.arm(42);
}

void PileChain::run_off(CutsceneTovrik& tovrik) {
    tovrik.walk(Side::left, units(70));
    if (auto* villain = first<EndingRevodezezad>())
        villain->drop_from({view_centre(*this).x, top_edge(*this) - 160});
}

} // namespace sorvane
