/*
 * Fills the registry with the cutscene actors, scenes and ending pieces that a room can name.
 * Classes with one form are added once; SceneScript, Passerby and DriftingSwimmer are added in
 * loops, once per script or species, with the data passed along. The older kinds follow at the end
 * through a function of their own.
 */
#include "cutscenes/kinds.h"

#include "cutscenes/actors/bus.h"
#include "cutscenes/actors/carriers.h"
#include "cutscenes/actors/sign.h"
#include "cutscenes/director/cutscene_logic.h"
#include "cutscenes/ending/ending_director.h"
#include "cutscenes/ending/flotsam.h"
#include "cutscenes/ending/sea_life.h"
#include "cutscenes/ending/surface.h"
#include "cutscenes/older/kinds.h"
#include "cutscenes/scenes/scene_script.h"
#include "cutscenes/stage_camera.h"
#include "platform/world/kind_registry.h"

namespace sorvane {

// What a director makes for itself is not listed: no room places it.
void add_cutscenes_kinds(KindRegistry& kinds) {
    kinds.add<CutsceneLogic>();
    kinds.add<StageCamera>();
    for (const Script& script : scripts()) kinds.add<SceneScript>(script);

    kinds.add<CutsceneTovrik>();
    kinds.add<CutsceneBaby>();
    kinds.add<CutsceneRoravu>();
    kinds.add<CutsceneHook>();
    kinds.add<CutsceneBubble>();
    kinds.add<Bus>();
    kinds.add<BusCrashed>();
    kinds.add<Sign>();

    // The plan is an argument, so the same director class can run another ending, as PellmorEnding
    // does from its own plan.
    kinds.add<EndingDirector>(sorvane_ending);
    kinds.add<EndingWater>();
    kinds.add<EndingExitTovrik>();
    kinds.add<EndingExitBaby>();
    for (const auto& species : Passerby::every_species()) kinds.add<Passerby>(species);
    for (const auto& species : DriftingSwimmer::every_species()) kinds.add<DriftingSwimmer>(species);
    kinds.add<EndingBubble>();
    kinds.add<EndingClouds>();
    kinds.add<EndingHugeCrate>();
    kinds.add<EndingBoulder>();

    add_older_cutscenes_kinds(kinds);
}

} // namespace sorvane
