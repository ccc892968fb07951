/*
 * Lights the stage for the spotlight intro with a beam and a pool of one class, the dust in the
 * beam, and the hero's shadow. A light goes from opening to lit to closing, and the picture that
 * it shows is its only record of where it stands. The dust is placed around the sleeping hero, so
 * he has to exist when the beam comes on.
 */
#include "cutscenes/older/spotlight/lights.h"

#include "art/cutscenes/older/spotlight.h"
#include "core/transitions/overlays.h"
#include "cutscenes/older/spotlight/sleeping_tovrik.h"

namespace sorvane {
namespace {

struct LightPictures {
    const Sprite& opening;
    const Sprite& on;
    const Sprite& closing;
};

LightPictures pictures_of(Spotlight::Part part) {
    if (part == Spotlight::Part::beam) return {spr_spotlight_open, spr_spotlight_on, spr_spotlight_close};
    return {spr_spotlight_bottom_open, spr_spotlight_bottom_on, spr_spotlight_bottom_close};
}

constexpr int glare_depth = -3;
constexpr Vec2 motes[] = {{-36, -18}, {-38, 68}, {-48, 102}, {8, 34},  {6, 110},  {48, 74},
                          {82, 38},   {106, 98}, {120, 10},  {166, 6}, {177, 62}, {190, 74}};
constexpr Vec2 diamond[] = {{8, 8}, {8, -8}, {-8, -8}, {-8, 8}};
constexpr Motion wander_step{30, Ease::in_out_quad};

} // namespace

Spotlight::Spotlight(Part which)
    : Actor(pictures_of(which).opening), name(which == Part::beam ? "spotlight" : "spotlight_bottom"),
      part(which) {}

void Spotlight::step() {
    const LightPictures pictures = pictures_of(part);
    if (shows(pictures.closing) && on_last_frame()) remove();
    if (!shows(pictures.opening) || !on_last_frame()) return;
    create<WhiteFlash>({}, glare_depth);
    show(pictures.on);
    // Both parts reach this point, so without the test the pool would raise a second set of motes.
    if (part == Part::beam) raise_dust();
}

void Spotlight::close() {
    replay(pictures_of(part).closing);
}

void Spotlight::raise_dust() {
    const auto* tovrik = first<SleepingTovrik>();
    if (!tovrik) return;
    for (const Vec2 offset : motes) create<Dust>(tovrik->position() + offset, glare_depth);
}

Dust::Dust() : Actor(spr_dust) {}

void Dust::on_create() {
    // The count switches between odd and even as motes are added, so every other one starts at
    // corner 2 with {-8, -8} instead of {8, 8}, and neighbours drift opposite ways.
    if (all<Dust>().count() % 2 == 1) corner = std::size(diamond) / 2;
    wander_timer.arm(1);
    look_timer.arm(6);
}

void Dust::run_timers() {
    if (due(wander_timer)) wander();
    if (due(look_timer)) choose_look();
}

void Dust::wander() {
    // The four moves add up to nothing, so the wandering brings a mote back to its start after 4 *
    // 30 = 120 frames. The corner just counts up, and the remainder picks the move.
    move_by(diamond[corner++ % std::size(diamond)], wander_step);
    wander_timer.arm(wander_step.frames);
}

void Dust::choose_look() {
    constexpr std::pair<double, const Sprite*> looks[] = {
        {80, &spr_dust2}, {120, &spr_dust3}, {160, &spr_dust4}, {200, &spr_dust5}};
    // The last match wins, so the distances must stay in rising order. A mote 130 from the middle
    // gets spr_dust2 and then spr_dust3, and keeps the latter; one within 80 keeps spr_dust. The
    // timer is not armed again, so the look is settled once.
    for (const auto& [beyond, picture] : looks) {
        if (magnitude(x - view_size().x / 2) > beyond) show(*picture);
    }
}

Shadow::Shadow() : Actor(spr_shadow) {}

void Shadow::step() {
    if (shows(spr_shadow_shrink) && on_last_frame()) remove();
}

void Shadow::shrink() {
    replay(spr_shadow_shrink);
}

} // namespace sorvane
