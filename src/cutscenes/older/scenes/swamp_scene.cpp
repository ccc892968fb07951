/*
 * Runs the swamp cutscene on top of the shared script player, which brings on ten children, a
 * straggler and the hero. The scene itself watches two positions at each step: the straggler's, to
 * drop the door behind it, and the hero's, to halt him past the middle of the room.
 */
#include "cutscenes/older/scenes/swamp_scene.h"

#include <utility>

#include "art/core/effects.h"
#include "art/cutscenes/older/swamp.h"
#include "baked/sounds.h"
#include "cutscenes/older/scenes/extras.h"

namespace sorvane {
namespace {

constexpr Motion slam{18, Ease::in_quad};

constexpr Entrance entrances[] = {hero_walks_on(270, units(24), {-48, 523})};
// The hero enters 48 beyond the left edge and the finish lies 46 beyond it, so the finish test
// would already hold as he appears; step() keeps it back until he has been stopped.
constexpr Script swamp{.name = "cutscene_swamp",
                       .ambience = snd_swamp_ambience,
                       .procession{.children = 10, .straggler = true},
                       .entrances = entrances,
                       .finish{CutsceneTovrik::name, 46, Finish::Edge::left}};

} // namespace

SwampDoor::SwampDoor() : Actor(spr_swamp_door) {}

void SwampDoor::run_timers() {
    if (due(thud_timer)) thump(*this, snd_small_soft_thud, spr_puff_dirt, centre().x - 8);
}

void SwampDoor::drop() {
    // The scene calls this at each step while the straggler is beyond the door, and a second tween
    // would sink it another 128.
    if (std::exchange(dropped, true)) return;
    tween(Property::y, y + 128, slam);
    // Armed with the tween's own 18 frames, so that the thud falls as the door lands.
    thud_timer.arm(slam.frames);
}

SwampScene::SwampScene() : SceneScript(swamp) {}

void SwampScene::step() {
    if (auto* door = first<SwampDoor>(); door && straggler_past(door->x + door->sprite_width())) door->drop();

    // He comes on from beyond the line that he leaves by, so it counts only once he has turned.
    if (dude_stopped) return SceneScript::step();
    auto* tovrik = first<CutsceneTovrik>();
    if (!tovrik || tovrik->x <= world().room_width() / 2) return;
    dude_stopped = true;
    tovrik->hspeed = 0;
    tovrik->hop_puzzled();
}

} // namespace sorvane
