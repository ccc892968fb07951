/*
 * Adds the older scenes, their actors, the older endings, the intro and the rocket to the
 * registry. Plain scripts share SceneScript, while scenes with behaviour of their own have a class
 * that supplies its script.
 */
#include "cutscenes/older/kinds.h"

#include "cutscenes/older/endings/ending_old.h"
#include "cutscenes/older/endings/ending_revodezezad.h"
#include "cutscenes/older/endings/pellmor_ending.h"
#include "cutscenes/older/endings/pile_chain.h"
#include "cutscenes/older/rocket_room.h"
#include "cutscenes/older/scenes/extras.h"
#include "cutscenes/older/scenes/older_scenes.h"
#include "cutscenes/older/scenes/snow_scene.h"
#include "cutscenes/older/scenes/swamp_scene.h"
#include "cutscenes/older/scenes/temple_scene.h"
#include "cutscenes/older/spotlight/intro.h"
#include "cutscenes/older/strider.h"
#include "platform/world/kind_registry.h"

namespace sorvane {

void add_older_cutscenes_kinds(KindRegistry& kinds) {
    for (const Script& script : plain_older_scripts()) kinds.add<SceneScript>(script);
    kinds.add<CastleScene>();
    kinds.add<SnowScene>();
    kinds.add<MeadowScene>();
    kinds.add<TempleScene>();
    kinds.add<OfficeScene>();
    kinds.add<SwampScene>();
    kinds.add<SpaceScene>();

    kinds.add<CutsceneBalloon>();
    kinds.add<CutsceneBoss4>();
    kinds.add<CutsceneFloatyDude>();
    kinds.add<CutsceneRevodezezad>();
    // Ornament takes its name from the PlainKind. The meadow script asks for this one by the same
    // text, so the two must change together.
    kinds.add<Ornament>(cutscene_burger_bully);
    kinds.add<SwampDoor>();

    kinds.add<PellmorEnding>();
    kinds.add<EndingOld>();
    kinds.add<EndingRevodezezad>();
    kinds.add<PileChain>();

    kinds.add<Intro>();
    kinds.add<JumpingTovrik>();
    kinds.add<IntroRevodezezad>();

    // The debris and the flame are not added here, since RocketRoom creates them itself.
    kinds.add<RocketRoom>();
    kinds.add<RocketRoomDoor>();
}

} // namespace sorvane
