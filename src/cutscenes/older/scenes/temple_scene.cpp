/*
 * Plays the temple cutscene: the script sends the children and the hero in, and two chained timers
 * then drive them out again. The hero's passing the right edge arms the turn, the turn sends the
 * cast back and arms the boulder, and the boulder's exit past the left edge ends the script.
 */
#include "cutscenes/older/scenes/temple_scene.h"

#include "baked/sounds.h"
#include "cutscenes/stagecraft.h"
#include "mechanics/boulders/boulder.h"

namespace sorvane {
namespace {

void hero_sets_off(Actor& stage) {
    if (auto* tovrik = stage.first<CutsceneTovrik>()) tovrik->hspeed = units(24);
}

constexpr Entrance entrances[] = {hero_walks_on(0, 0)};
constexpr Cue cues[] = {{216, hero_sets_off}};
constexpr Script temple{
    .name = "cutscene_temple",
    .ambience = snd_temple_ambience,
    .procession{.children = 10, .straggler = true},
    .entrances = entrances,
    .cues = cues,
    .finish{.kind = Boulder::name, .margin = 128, .edge = Finish::Edge::left, .removes_actor = false}};

} // namespace

TempleScene::TempleScene() : SceneScript(temple) {}

void TempleScene::run_timers() {
    SceneScript::run_timers();
    if (due(boulder_timer)) release_boulder();
    if (due(turn_timer)) turn_back();
}

void TempleScene::read_input() {
    if (input().held(Key::up)) world().restart_room();
}

void TempleScene::step() {
    SceneScript::step();
    const auto* tovrik = first<CutsceneTovrik>();
    if (go_back || !tovrik || tovrik->x <= right_edge(*this) + 24) return;
    // He may stay beyond the line for many steps, so this latch keeps the turn from being armed
    // again.
    go_back = true;
    turn_timer.arm(30);
}

void TempleScene::on_child_entering(CutsceneBaby& child, int number) {
    // Numbers run from 1 to 10, and the straggler is 11, which just fills the array; at() would
    // throw on a longer procession.
    children.at(number - 1) = child;
}

void TempleScene::turn_back() {
    // The last child in gets the shortest wait, 12.1, and the first in gets 0.1 + 11 * 12 = 132.1.
    // The wait grows even for a child that is gone, which keeps the others' spacing.
    double wait = 0.1;
    for (auto last_in = children.rbegin(); last_in != children.rend(); ++last_in) {
        wait += 12;
        if (CutsceneBaby* child = get(*last_in)) child->run_back_in(wait);
    }
    if (auto* tovrik = first<CutsceneTovrik>()) tovrik->walk(Side::left, units(50));
    boulder_timer.arm(180);
}

void TempleScene::release_boulder() {
    auto& boulder = create<Boulder>({right_edge(*this) + 64, 418}, layer::back_instances);
    boulder.roll = {.ground_go_left = true, .ground_speed = 30};
    boulder.hspeed = -units(boulder.roll.ground_speed);
}

} // namespace sorvane
