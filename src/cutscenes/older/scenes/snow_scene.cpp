/*
 * Adds snowfall and a frightened snack to a scripted walk. SnowScene places the fries and tells
 * them which child to watch; they react to that child's distance until they are caught and
 * replaced by a spinning version, which bounces until it drops out of the scene. Snow comes from a
 * timer that rearms itself.
 */
#include "cutscenes/older/scenes/snow_scene.h"

#include "art/core/effects.h"
#include "art/cutscenes/older/snacks.h"
#include "art/enemies/fries.h"
#include "baked/sounds.h"
#include "cutscenes/older/scenes/extras.h"
#include "cutscenes/stagecraft.h"
#include "mechanics/props/weather.h"

namespace sorvane {
namespace {

constexpr double snow_period = 18;
// One deeper than the bars, so that they cover the flakes.
constexpr int behind_bars = layer::front_top + 1;
constexpr int in_front_of_all = -5;

constexpr Entrance entrances[] = {hero_walks_on(228, units(24))};
constexpr Script snow{.name = "cutscene_snow",
                      .ambience = snd_snow_ambience,
                      .procession{10},
                      .entrances = entrances,
                      .finish{CutsceneTovrik::name}};

} // namespace

CutsceneFries::CutsceneFries() : Actor(spr_fries_idle_left) {}

void CutsceneFries::run_timers() {
    if (due(run_timer)) hspeed = units(16);
}

void CutsceneFries::step() {
    // Until a child has been assigned, or if it is gone, the mood stays as it is.
    if (const CutsceneBaby* chaser = get(first_baby)) react_to(x - chaser->x);
    if (reaches_floor(*this))
        vspeed = 0;
    else
        fall();
}

// The mood moves forward only, one stage a step at most. A lead of 259 shocks them, 159 makes them
// flee, with the run starting 6 frames later, and below 5 they are caught. A child that falls back
// does not calm them.
void CutsceneFries::react_to(double lead) {
    if (mood == Mood::unaware && lead < 260) {
        mood = Mood::shocked;
        surprise.show_at(*this, {centre().x - 14, y - 28});
        play(snd_boss_voice_e_high);
        vspeed = units(-20);
    } else if (mood == Mood::shocked && lead < 160) {
        mood = Mood::fleeing;
        surprise.hide(*this);
        show(spr_fries_cutscene_right);
        run_timer.arm(6);
    } else if (mood == Mood::fleeing && lead < 5) {
        create<CutsceneFriesSpin>(position() + Vec2{-8, 6});
        play(snd_boss_hurt);
        remove();
    }
}

CutsceneFriesSpin::CutsceneFriesSpin() : Actor(spr_cutscene_fries_spin) {}

void CutsceneFriesSpin::step() {
    fall();
    // Testing can_collide first means that once it is cleared there are no more bounces, and the
    // fall goes on through the floor.
    if (can_collide && reaches_floor(*this)) {
        vspeed = units(-76);
        thump(*this, snd_thud, spr_puff, x);
    }
    if (x < view_centre(*this).x - 64 && y > 0.2 * view_size().y) {
        depth = in_front_of_all;
        can_collide = false;
    }
}

SnowScene::SnowScene() : SceneScript(snow) {}

void SnowScene::on_create() {
    SceneScript::on_create();
    create<CutsceneFries>({world().room_width() / 2 - 16, 496});
    // Starts with 24 flakes spread upwards from the middle of the view, so the snow is already
    // under way when the scene opens.
    scatter_snow(24, view_centre(*this).y);
    snow_timer.arm(snow_period);
}

void SnowScene::run_timers() {
    SceneScript::run_timers();
    if (!due(snow_timer)) return;
    snow_timer.arm(snow_period);
    // Flakes start at least 16 above the top edge, so new ones fall into view rather than appear
    // in it.
    scatter_snow(looks_random().integer(1, 3), top_edge(*this) - 16);
}

void SnowScene::on_child_entering(CutsceneBaby& child, int number) {
    // Only the child numbered 1 becomes the chaser; the others leave the fries' target alone.
    if (auto* fries = first<CutsceneFries>(); fries && number == 1) fries->first_baby = child;
}

// Over twice the view's width, and one view's height above that line.
void SnowScene::scatter_snow(int flakes, double lowest) {
    const int width = round_down(view_size().x);
    const int height = round_down(view_size().y);
    for (; flakes > 0; --flakes) {
        create<SnowFlake>({view_centre(*this).x + looks_random().integer(-width, width),
                           lowest - looks_random().integer(0, height)},
                          behind_bars);
    }
}

} // namespace sorvane
