/*
 * Runs birds that peck until the hero comes near and then fly off for good. A bird reads its
 * sprites, call, pecking speed and scare distance from its species, which must therefore be set
 * before on_create(). Between pecks it stands still for a random pause on peck_timer.
 */
#include "enemies/animals/bird.h"

#include "art/enemies/birds.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "enemies/senses.h"

namespace sorvane {
namespace {

constexpr Bird::Species birds[] = {
    {"crow",
     {spr_crow_peck_left, spr_crow_peck_right},
     {spr_crow_fly_left, spr_crow_fly_right},
     snd_crow,
     0.9,
     90},
    {"toucan",
     {spr_toucan_peck_left, spr_toucan_peck_right},
     {spr_toucan_fly_left, spr_toucan_fly_right},
     snd_toucan,
     0.9,
     90},
    {"gull",
     {spr_gull_peck_left, spr_gull_peck_right},
     {spr_gull_fly_left, spr_gull_fly_right},
     snd_gull,
     0.9,
     90},
    {"bird_1",
     {spr_bird_peck_left, spr_bird_peck_right},
     {spr_bird_fly_left, spr_bird_fly_right},
     snd_bird,
     0.3,
     120},
    {"bird_2",
     {spr_bird2_peck_left, spr_bird2_peck_right},
     {spr_bird2_fly_left, spr_bird2_fly_right},
     snd_bird,
     0.3,
     90},
};

constexpr double flight_speed = 2.61; // both up and away

} // namespace

std::span<const Bird::Species> Bird::every_species() {
    return birds;
}

void Bird::on_create() {
    show(species->peck[left_if(looks_random().one_in(2))]);
}

void Bird::run_timers() {
    if (!due(peck_timer)) return;
    // Starts past image 0, because step() takes image 0 with no timer armed for the end of a peck
    // and would stop the bird again at once.
    image_index = 1;
    image_speed = species->peck_speed;
}

void Bird::step() {
    if (fly) {
        // Flight climbs steadily, so the top of the room is the one exit to test.
        if (y < 0) remove();
    } else if (gap_to_hero(*this) < species->scare_distance) {
        take_wing();
    } else if (!peck_timer.armed() && image_frame() == 0) {
        image_speed = 0;
        peck_timer.arm(looks_random().integer(20, 100));
    }
}

void Bird::take_wing() {
    // A hero to the right sends it left; one to the left, or level with it, sends it right.
    const Side away = left_if(hero()->x > x);
    fly = true;
    // Left armed, the timer would later set the image and speed of pecking on the flying bird.
    peck_timer.cancel();
    set_velocity({toward(away, flight_speed), -flight_speed});
    show(species->flight[away]);
    image_speed = 0.4;
    play(species->call);
}

} // namespace sorvane
