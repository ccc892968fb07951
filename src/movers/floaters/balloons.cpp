/*
 * The balloons and bubbles that the hero can bounce on or climb into. They share the swelling,
 * flashing and popping of `Floater`, and differ in what sets off the pop and what comes after it.
 * `Balloon` hides and grows back, while the risers are removed. `contacts` deals with the hero,
 * and the risers' `step` looks for a ceiling.
 */
#include "movers/floaters/balloons.h"

#include "art/movers/balloons.h"
#include "baked/sounds.h"
#include "core/freeze.h"
#include "core/hero/tovrik.h"
#include "mechanics/stopping.h"
#include "movers/floaters/balloon_hatch.h"

namespace sorvane {
namespace {

constexpr Floater::Looks balloon_looks{spr_balloon_appear, spr_balloon_normal};
constexpr Floater::Looks heart_looks{spr_boss8_heart_appear, spr_boss8_heart_normal};
constexpr Floater::Looks bubble_looks{spr_big_bubble_appear, spr_big_bubble};
constexpr double hidden_frames = 126;

} // namespace

Balloon::Balloon() : Floater(balloon_looks) {
    show(balloon_looks.ready);
}

void Balloon::on_create() {
    OnPath::on_create();
    // Only a balloon without a route bobs; on a route the path moves it.
    if (path.route.empty()) hover.start_in();
}

void Balloon::run_timers() {
    if (due(regrow_timer)) appear_as(balloon_looks);
    Floater::run_timers();
    hover.run(*this);
}

void Balloon::contacts() {
    if (ready()) bounce_hero(riding_bounce_speed);
}

void Balloon::vanish() {
    show(spr_balloon_hidden);
    // Without this `start_popping` would refuse for good, and the regrown balloon could never pop
    // again. While it is hidden `ready` is false, so the hero can't bounce on it.
    springing = false;
    regrow_timer.arm(hidden_frames);
}

// Nothing reads these: of the balloons only a placed one without a route bobs, and always by 8 px.
void BalloonRiser::tunables(Tunables& list) {
    Riser::tunables(list);
    list.ignore<bool>("up");
    list.ignore<double>("hover_distance");
}

HatchBalloon::HatchBalloon() : BalloonRiser(balloon_looks) {}

void HatchBalloon::on_create() {
    OnPath::on_create();
    if (game().stage_type == StageType::sea) appear_as(heart_looks);
}

void HatchBalloon::step() {
    Riser::step();
    if (ceiling_ahead(*this)) bump();
}

void HatchBalloon::contacts() {
    // It starts out at a hatch, which is itself a closed wall, so hatches must not count or it
    // would pop at once.
    if (meets_at<Wall>(position(), [](const Wall& wall) { return !wall.open && !is_a<BalloonHatch>(wall); }))
        bump();
    bounce_hero(bounce_speed);
}

void HatchBalloon::bump() {
    // It may bump on many frames, but only the call that starts the pop makes the sound.
    if (start_popping()) play_on_screen(snd_balloon_pop);
}

Boss8Heart::Boss8Heart() : Riser(heart_looks) {}

void Boss8Heart::step() {
    Riser::step();
    if (blocked_above()) start_popping();
}

void Boss8Heart::contacts() {
    if (ready()) bounce_hero(riding_bounce_speed);
}

BigBubble::BigBubble() : BalloonRiser(bubble_looks) {}

void BigBubble::step() {
    Riser::step();
    if (ready() && blocked_above()) start_popping();
}

void BigBubble::contacts() {
    Tovrik* tovrik = ready() ? touching<Tovrik>() : nullptr;
    // The bubble goes only if the hero accepts it; otherwise it rises on and he may try again.
    if (tovrik && tovrik->enter_bubble()) remove();
}

} // namespace sorvane
