/*
 * Enters the core classes in the registry that the caller passes in, from the global objects and
 * the startup scenes to the stage, the hero, the camera and the effects. A class that comes in
 * variants is added once for each, with the argument that sets it apart.
 */
#include "core/kinds.h"

#include "art/core/effects.h"
#include "core/camera/camera.h"
#include "core/camera/camera_markers.h"
#include "core/effects/explosion.h"
#include "core/effects/puff.h"
#include "core/hero/bubble_overlay.h"
#include "core/hero/death_pause.h"
#include "core/hero/tovrik.h"
#include "core/hero/vellip_sprite.h"
#include "core/stage/checkpoint.h"
#include "core/stage/stage_logic.h"
#include "core/stage/stage_markers.h"
#include "core/startup/loading_scene.h"
#include "core/startup/logo.h"
#include "core/system/global.h"
#include "core/system/store_services.h"
#include "core/transitions/overlays.h"
#include "core/transitions/transitions.h"
#include "platform/world/kind_registry.h"

namespace sorvane {

void add_core_kinds(KindRegistry& kinds) {
    kinds.add<Global>();
    kinds.add<SteamGlobal>();
    kinds.add<Controller>();

    kinds.add<LoadingScene>();
    kinds.add<QelLogo>();
    kinds.add<IntroLogoMask>();
    kinds.add<IntroRoravu>();

    kinds.add<Transitions>();
    kinds.add<BlackOverlay>();
    kinds.add<WhiteFlash>();
    kinds.add<Letterbox>();

    kinds.add<StageLogic>();
    kinds.add<StartPoint>();
    kinds.add<Checkpoint>();
    kinds.add<CheckpointFlag>();
    kinds.add<RideEnd>();
    kinds.add<MovementTrigger>();

    kinds.add<Tovrik>();
    kinds.add<VellipSprite>();
    kinds.add<BubbleOverlay>();
    kinds.add<DeathPause>();

    kinds.add<Camera>();
    kinds.add<CameraPeek>();
    kinds.add<CameraSwap>();
    // One class, two entries: the way it looks is the argument, so a further way needs a line of
    // its own.
    kinds.add<CameraLook>(CameraLook::Way::up);
    kinds.add<CameraLook>(CameraLook::Way::normal);
    // One boundary for each camera set, numbered from 0 to camera_sets - 1, so a change of that
    // constant needs no change here.
    for (int set = 0; set < camera_sets; ++set) kinds.add<CameraBoundary>(set);

    kinds.add<Puff>(spr_puff);
    // The two sizes are separate entries of the same class, as with the camera looks.
    kinds.add<Explosion>(Explosion::Size::full);
    kinds.add<Explosion>(Explosion::Size::small);
    kinds.add<ExplosionOrb>();
}

} // namespace sorvane
