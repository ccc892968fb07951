/*
 * Sets out the live scenes as constant data: arrays of timed entrances and cues, gathered into one
 * table of scripts that is read through a span. The scripts refer to the arrays rather than
 * copying them, so those need static storage and must be declared first. The only functions that
 * act on a stage are the cues.
 */
#include "cutscenes/scenes/script.h"

#include "baked/sounds.h"
#include "cutscenes/actors/bus.h"
#include "cutscenes/actors/carriers.h"

namespace sorvane {
namespace {

using From = Entrance::From;

// A position in the room, so both bus entrances name From::room; the default would add the view's
// left edge to x.
constexpr Vec2 bus_depot{-352, 384};
constexpr std::string_view daikon = "daikon_right";

constexpr Entrance opening_entrances[] = {{360, Bus::name, bus_depot, {units(16), 0}, From::room}};
// The horn sounds 30 frames before he wakes. Its lambda must capture nothing, or it would not
// convert to the plain function pointer that a cue holds.
constexpr Cue opening_cues[] = {
    {240, hero_falls_asleep},
    {1110, [](Actor& stage) { stage.play(snd_bus_horn); }},
    {1140, hero_wakes},
};

constexpr Entrance jungle_entrances[] = {
    {30, Bus::name, bus_depot, {units(24), 0}, From::room},
    hero_walks_on(300, units(24)),
};

constexpr Entrance desert_entrances[] = {{240, CutsceneRoravu::name, {-48, 525}, {units(24), 0}}};

// The hero sets out 90 frames before the daikon, from further in and at a higher speed, and it is
// the daikon's exit that ends the scene.
constexpr Entrance sewer_entrances[] = {
    {.frame = 210,
     .kind = CutsceneTovrik::name,
     .at{-48, 525},
     .speed{units(34), 0},
     .picture = &spr_tovrik_walk_right},
    {.frame = 300, .kind = daikon, .at{-260, 262}, .speed{units(24), 0}, .depth = layer::back_instances},
};

constexpr Entrance port_entrances[] = {{264, CutsceneHook::name, {-48, -371}, {units(24), 0}}};

// Out from behind the sea bed, and behind the bars.
constexpr Entrance sea_entrances[] = {
    {270, CutsceneBubble::name, {-94, 0}, {0, units(-8)}, From::mid_bottom, layer::instances},
};

// Fields left out take their defaults. A procession of {10} means ten children at units(30) with
// no straggler, and a finish with just a kind means 24 beyond the right edge. The opening turns
// hushes off, so sounds already playing carry on under its ambience.
constexpr Script live_scripts[] = {
    {.name = "cutscene_sorvane_intro",
     .ambience = snd_seaside_ambience,
     .hushes = false,
     .entrances = opening_entrances,
     .cues = opening_cues,
     .finish{CutsceneTovrik::name, 64}},
    {.name = "cutscene_jungle",
     .ambience = snd_jungle_ambience,
     .entrances = jungle_entrances,
     .finish{CutsceneTovrik::name}},
    {.name = "cutscene_desert",
     .ambience = snd_desert_ambience,
     .procession{10},
     .entrances = desert_entrances,
     .finish{CutsceneRoravu::name, 64}},
    {.name = "cutscene_sewer",
     .ambience = snd_sewer_ambience,
     .procession{10, units(60)},
     .entrances = sewer_entrances,
     .finish{daikon}},
    {.name = "cutscene_port",
     .ambience = snd_port_ambience,
     .procession{10},
     .entrances = port_entrances,
     .finish{CutsceneHook::name}},
    {.name = "cutscene_sea",
     .ambience = snd_sea_ambience,
     .procession{10},
     .entrances = sea_entrances,
     .finish{CutsceneBubble::name, 60, Finish::Edge::top}},
};

} // namespace

// With no hero on stage the loop has nothing to do, so the cue passes without effect.
void hero_falls_asleep(Actor& stage) {
    for (CutsceneTovrik& tovrik : stage.all<CutsceneTovrik>()) tovrik.fall_asleep();
}

void hero_wakes(Actor& stage) {
    for (CutsceneTovrik& tovrik : stage.all<CutsceneTovrik>()) tovrik.wake_and_run();
}

std::span<const Script> scripts() {
    return live_scripts;
}

} // namespace sorvane
