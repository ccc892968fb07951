/*
 * Sets up an ending from its plan: the backgrounds, the camera, the children's looks, the credits
 * and, if the plan asks for it, a save. After that the actors it made run by themselves, and the
 * director only starts the theme and moves the stars with the view. It keeps a pointer to the
 * plan, not a copy, so the plan must outlive it.
 */
#include "cutscenes/ending/ending_director.h"

#include "baked/sounds.h"
#include "cutscenes/actors/cutscene_baby.h"
#include "cutscenes/actors/cutscene_tovrik.h"
#include "cutscenes/ending/ending_backgrounds.h"
#include "cutscenes/ending/ending_camera.h"
#include "cutscenes/stagecraft.h"
#include "enemies/family/child_looks.h"

namespace sorvane {
namespace {

// A text of more than 22 characters would be gone before it had left the view.
constexpr CreditLine credits[] = {
    {"CREATED BY", "QEL GAMES"},
    {"COOLEST DUDE", "TOVRIK"},
    {"SPECIAL THANKS", "RORAVU"},
    {"THANKS", "THE POSSUM"},
    {"THANKS", "SDL"},
    {"THANKS", "LIBRSVG AND TILED"},
    {"THANKS", "SOX AND FLUIDSYNTH"},
    {"THANKS", "ABCMIDI AND MUSESCORE"},
    {"THANKS", "CHERRY BOMB AND DOSIS"},
    {"THANKS", "...YOU!"},
};

constexpr Cameo cameos[] = {{23, diver_look}, {32, mechanic_look}};

} // namespace

// The seven fades start 8 seconds apart, the first at 8 seconds and the last at 56, which ends at
// 64.
constinit const EndingPlan sorvane_ending{.name = "sorvane_ending",
                                          .credits = credits,
                                          .cameos = cameos,
                                          .fades = 7,
                                          .fade_speed = 8,
                                          .saves = true};

void EndingDirector::on_create() {
    create<EndingBackgrounds>({}, layer::ending_bg, plan->fades, seconds(plan->fade_speed));
    theme_timer.arm(ending_theme_delay);

    auto* tovrik = first<CutsceneTovrik>();
    if (tovrik) tovrik->turning_speed = 40;
    const double half_view = view_size().y / 2;
    // The camera's y is the middle of the view, so it starts half a view in from the room's edge.
    const double camera_y = plan->starts_at_top ? half_view : world().room_height() - half_view;
    create<EndingCamera>({tovrik ? tovrik->x : x, camera_y}, 0);

    colour_children();
    create<Credits>({}, layer::text, plan->credits);
    if (plan->saves) request_save();
}

void EndingDirector::run_timers() {
    if (due(theme_timer)) play_ending_theme(*this);
}

void EndingDirector::before_draw() {
    // With the view's top at 1000 the stars lie at 600, so they pass through the view at 0.4 of
    // the camera's speed.
    if (Backdrop* stars = world().backdrop("Stars")) stars->position.y = 0.6 * top_edge(*this);
}

void EndingDirector::colour_children() {
    int number = 0;
    for (CutsceneBaby& child : all<CutsceneBaby>()) {
        // The looks run from 1 to 5 and start again with the sixth child. From here on number
        // counts from 1, as the cameos do. A cameo uses up its turn, so the 23rd child gives up
        // look 3 and the 24th still gets look 4.
        const int everyday = number++ % everyday_looks + 1;
        const auto cameo = std::ranges::find(plan->cameos, number, &Cameo::child);
        child.dress(cameo != plan->cameos.end() ? cameo->look : everyday, left_if(looks_random().one_in(2)));
    }
}

void play_ending_theme(const Actor& director) {
    if (!director.game().music_disabled) director.play(snd_ending_theme);
}

} // namespace sorvane
