/*
 * Describes the older scenes as constant Script tables that SceneScript plays, with subclasses for
 * what a table cannot express: removing an actor, blowing leaves, waiting for a straggler or
 * adding a helmet. The step(), on_create() and run_timers() overrides call the base first, so the
 * script keeps running beneath the additions.
 */
#include "cutscenes/older/scenes/older_scenes.h"

#include "baked/sounds.h"
#include "cutscenes/older/scenes/extras.h"
#include "cutscenes/older/strider.h"
#include "cutscenes/stagecraft.h"
#include "enemies/family/child_looks.h"
#include "mechanics/props/weather.h"

namespace sorvane {
namespace {

constexpr Entrance intro_entrances[] = {
    {360, CutsceneBalloon::name, {-48, -96}, {units(16), 0}, Entrance::From::mid_left},
};
// The balloon enters at 360, between these two cues, so it comes while he is asleep.
constexpr Cue intro_cues[] = {{240, hero_falls_asleep}, {990, hero_wakes}};
constexpr Entrance cave_entrances[] = {hero_walks_on(240, units(24), {-148, 525})};
constexpr Entrance forest_entrances[] = {hero_walks_on(240, units(24))};

// Fields that are left out keep their defaults: the intro names no procession, and the cave and
// forest give no second value for the finish.
constexpr Script plain_scripts[] = {
    {.name = "cutscene_intro",
     .ambience = snd_seaside_ambience,
     .hushes = false,
     .entrances = intro_entrances,
     .cues = intro_cues,
     .finish{CutsceneTovrik::name, 64}},
    {.name = "cutscene_cave",
     .ambience = snd_cave_ambience,
     .procession{10},
     .entrances = cave_entrances,
     .finish{CutsceneTovrik::name}},
    {.name = "cutscene_forest",
     .ambience = snd_forest_ambience,
     .procession{10},
     .entrances = forest_entrances,
     .finish{CutsceneTovrik::name}},
};

constexpr Entrance castle_entrances[] = {
    hero_walks_on(180, units(34)),
    {210, CutsceneBoss4::name, {-96, 402}, CutsceneBoss4::hop_velocity},
};
constexpr Script castle{.name = "cutscene_castle",
                        .ambience = snd_castle_ambience,
                        .procession{10, units(40)},
                        .entrances = castle_entrances,
                        .finish{CutsceneBoss4::name, 64}};

// Must equal the name in the PlainKind for this ornament. One constant serves both the entrance
// and the finish, so those two cannot differ.
constexpr std::string_view bully = "cutscene_burger_bully";
constexpr Entrance meadow_entrances[] = {
    {210, CutsceneRevodezezad::name, {-96, 444}, {units(40), 0}},
    {300, bully, {-96, 484}, {units(40), 0}},
};
constexpr Script meadow{.name = "cutscene_meadow",
                        .ambience = snd_meadow_ambience,
                        .procession{10, units(60)},
                        .entrances = meadow_entrances,
                        .finish{bully}};

// Only falling asleep is timed. Waking depends on where the straggler is, so OfficeScene::step()
// handles it.
constexpr Cue office_cues[] = {{0, hero_falls_asleep}};
constexpr Script office{.name = "cutscene_office",
                        .ambience = snd_office_ambience,
                        .procession{.children = 10, .straggler = true},
                        .cues = office_cues,
                        .finish{CutsceneTovrik::name}};

constexpr Entrance space_entrances[] = {{270, CutsceneFloatyDude::name, {-48, 420}, {units(24), 0}}};
constexpr Script space{.name = "cutscene_space",
                       .ambience = snd_space_ambience,
                       .procession{.children = 10, .straggler = true},
                       .entrances = space_entrances,
                       .finish{CutsceneFloatyDude::name}};

} // namespace

std::span<const Script> plain_older_scripts() {
    // The span points into a constant array with static lifetime, so it stays valid for any
    // caller.
    return plain_scripts;
}

CastleScene::CastleScene() : SceneScript(castle) {}

void CastleScene::step() {
    SceneScript::step();
    auto* tovrik = first<CutsceneTovrik>();
    // Once he has been removed first() finds no hero, hence the null test on later steps.
    if (tovrik && tovrik->x > right_edge(*this) + 64) tovrik->remove();
}

MeadowScene::MeadowScene() : SceneScript(meadow) {}

void MeadowScene::on_create() {
    SceneScript::on_create();
    leaf_timer.arm(6);
}

void MeadowScene::run_timers() {
    SceneScript::run_timers();
    if (!due(leaf_timer)) return;
    leaf_timer.arm(36);
    Random& chance = looks_random();
    // Zero to two leaves per round, started up to 64 beyond the right edge so that they do not
    // appear in plain view.
    for (int leaves = chance.integer(0, 2); leaves > 0; --leaves) {
        create<Leaf>({right_edge(*this) + chance.integer(0, 64),
                      top_edge(*this) + chance.integer(0, round_down(view_size().y) - 96)});
    }
}

OfficeScene::OfficeScene() : SceneScript(office) {}

void OfficeScene::step() {
    SceneScript::step();
    // wake_dude makes this a single event; without it he would be woken again on each step after
    // the straggler has passed.
    if (wake_dude || !straggler_past(right_edge(*this) + 24)) return;
    wake_dude = true;
    hero_wakes(*this);
}

SpaceScene::SpaceScene() : SceneScript(space) {}

void SpaceScene::on_child_entering(CutsceneBaby& child, int /*number*/) {
    if (child.colour == possum_look)
        child.helmet = create<Ornament>(child.position(), child.depth - 1, possum_helmet);
}

} // namespace sorvane
