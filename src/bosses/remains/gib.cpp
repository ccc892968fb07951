/*
 * Lets a piece of a boss bounce about until its time is up, then bursts it. `on_create` draws its
 * fall limit and lifetime at random from the design, `toss` throws it, and `step` moves it until
 * it bursts or is far outside the room.
 */
#include "bosses/remains/gib.h"

#include "enemies/senses.h"
#include "mechanics/dust.h"
#include "mechanics/roles.h"
#include "mechanics/traps/fixed_hazard.h"

namespace sorvane {
namespace {

constexpr GibDesign::Range bounce_speed{50, 64};
constexpr GibDesign::Range sideways_speed{-24, 24};

} // namespace

void Gib::on_create() {
    // A picture that does not animate holds variants, and one is picked at random.
    if (is_zero(sprite_index->speed)) image_index = draw_from({0, sprite_index->frames - 1});
    gravity_speed = units(draw_from(design->fall_limit));
    // The design counts in hundredths: 150 is 1.5 seconds.
    bounce_timer.arm(seconds(draw_from(design->bounce_time) / 100.0));
}

void Gib::toss() {
    vspeed = -units(draw_from(bounce_speed));
    hspeed = units(draw_from(sideways_speed));
}

void Gib::run_timers() {
    if (due(bounce_timer)) times_up = true;
}

void Gib::step() {
    const bool on_floor = floor_probe();
    // Time alone does not burst it in the air; it waits for the floor. A wall bursts it at any
    // time.
    if ((on_floor && times_up) || side_probe(*this, heading_side(*this))) return burst();
    if (on_floor) bounce();

    fall(standard_gravity, gravity_speed);
    angle += turning(turning_speed);
    if (design->pose) show(*design->pose(velocity()));
    if (far_outside_room()) remove();
}

void Gib::bounce() {
    vspeed = -units(draw_from(bounce_speed));
    play(*design->bounce_sound);
}

void Gib::burst() {
    puff_burst(*design->burst_puff, centre());
    play(*design->burst_sound);
    remove();
}

void Gib::contacts() {
    using enum GibDesign::Splash;
    const bool soup = design->splash == in_soup && touching<Soup>();
    const bool slime = design->splash == in_slime && touching<HurtArea>();
    if (splashed || !(soup || slime)) return;
    // One splash for each gib, however long it stays in.
    splashed = true;
    play(snd_splash);
    splash_under(*this, soup ? spr_puff_slime : spr_puff);
}

} // namespace sorvane
