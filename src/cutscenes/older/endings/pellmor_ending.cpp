/*
 * Runs the shared EndingDirector on a plan of its own, then changes the looks of the actors in the
 * room. Without possum mode the hero gets a falling sprite; with it the children get rider looks
 * instead.
 */
#include "cutscenes/older/endings/pellmor_ending.h"

#include "art/core/hero.h"
#include "cutscenes/actors/cutscene_baby.h"
#include "cutscenes/actors/cutscene_tovrik.h"
#include "enemies/family/child_looks.h"

namespace sorvane {
namespace {

constexpr int top_hat_look = 12;
constexpr int first_rider_look = 7;

constexpr CreditLine credits[] = {
    {"A GAME BY", "QEL GAMES"}, {"THANKS", "TOVRIK"},     {"THANKS", "RORAVU"},
    {"THANKS", "REVODEZEZAD"},  {"THANKS", "THE POSSUM"}, {"THANKS", "THE DIVER"},
    {"THANKS", "THE MECHANIC"}, {"THANKS", "THE WHALE"},  {"THANKS", "...YOU!"},
};

constexpr Cameo cameos[] = {{12, diver_look}, {22, mechanic_look}, {33, top_hat_look}};

constexpr EndingPlan pellmor_ending{.name = "pellmor_ending",
                                    .credits = credits,
                                    .cameos = cameos,
                                    .fades = 8,
                                    .fade_speed = 9,
                                    .saves = false,
                                    .starts_at_top = true};

} // namespace

PellmorEnding::PellmorEnding() : EndingDirector(pellmor_ending) {}

void PellmorEnding::on_create() {
    // The base goes first, because the searches below find only actors that exist by then.
    EndingDirector::on_create();
    if (!game().possum_mode) {
        if (auto* tovrik = first<CutsceneTovrik>()) tovrik->show(spr_tovrik_fall_left);
        return;
    }
    int number = 0;
    for (CutsceneBaby& child : all<CutsceneBaby>()) {
        // The remainder is taken before the sum: the first child gets look 7, the second 8, and
        // after everyday_looks children the count is back at 7.
        child.colour = first_rider_look + number++ % everyday_looks;
        child.show(child_poses(child.colour).stand[left_if(looks_random().one_in(2))]);
    }
}

} // namespace sorvane
