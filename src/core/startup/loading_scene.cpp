/*
 * Steps through the launch: system setup, a wait of 120 frames, the logo with Roravu crossing, a
 * pause while the logo fades, then the title. `step` and the timers share `stage`, and each move
 * to the next stage arms or awaits what ends it.
 */
#include "core/startup/loading_scene.h"

#include "baked/sounds.h"
#include "core/startup/logo.h"
#include "core/startup/system_setup.h"
#include "core/system/global.h"

namespace sorvane {

void LoadingScene::on_create() {
    logo_timer.arm(120);
}

void LoadingScene::run_timers() {
    if (due(logo_timer)) show_logo();
    if (due(fade_timer)) {
        for (QelLogo& logo : all<QelLogo>()) logo.fade();
    }
    if (due(leave_timer)) stage = Stage::leaving;
}

void LoadingScene::step() {
    switch (stage) {
    case Stage::launching:
        set_up_system(game(), world().services(), input());
        stage = Stage::waiting;
        break;
    case Stage::crossing: watch_roravu(); break;
    case Stage::leaving: leave_once_loaded(); break;
    case Stage::waiting:
    case Stage::lingering: break;
    }
}

void LoadingScene::show_logo() {
    const Vec2 middle = view_size() / 2;
    const Vec2 logo_corner = middle - Vec2{128, 32};
    create<QelLogo>(logo_corner, 0);
    // Made before Roravu, who takes her ground line from the mask.
    create<IntroLogoMask>(logo_corner, -2);
    create<IntroRoravu>({-332, middle.y - 142}, -4);
    if (auto* global = first<Global>()) global->request_load();
    stage = Stage::crossing;
}

void LoadingScene::watch_roravu() {
    const auto* roravu = first<IntroRoravu>();
    // If she is gone, that counts as having crossed.
    if (roravu && roravu->x <= view_size().x) return;
    fade_timer.arm(60);
    leave_timer.arm(90);
    stage = Stage::lingering;
}

// The title's start leads by the save, to the map or to a new game's first scene, so it waits for the save.
void LoadingScene::leave_once_loaded() {
    const auto* global = first<Global>();
    // With no Global in the room there is no load to wait for.
    if (global && global->load_pending()) return;
    // Her hops turned this sound down by distance, so its full gain is restored.
    set_gain(snd_bounce, 1);
    world().go_to("Title");
}

} // namespace sorvane
