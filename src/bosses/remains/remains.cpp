/*
 * Runs the time between a boss's defeat and its explosion. Creation arms the timers that the
 * design asks for, and `run_timers` turns them into colour changes, smoulder actions and finally
 * the explosion. That shakes the camera, makes the key and the gibs where the remains stand, and
 * removes the remains last.
 */
#include "bosses/remains/remains.h"

#include "mechanics/switches/key.h"

namespace sorvane {
namespace {

constexpr double flash_frames = 6;
constexpr double first_smoulder = 12;
constexpr Motion key_drop{18, Ease::in_out_quad};
// Just past the 18 frames of `key_drop`, so the hover takes over when the drop has ended.
constexpr double key_settles = 18.6;
constexpr int fastest_spin = 50;

} // namespace

void Remains::on_create() {
    if (design->achievement && !design->grants_at_explosion) grant(*design->achievement);
    if (design->sound) play(*design->sound);
    flash_white = true;
    flash_timer.arm(flash_frames);
    if (design->smoulder.action) smoulder_timer.arm(first_smoulder);
    // Counted back from the end: a linger of 150 with a last flash of 12 turns it white at frame
    // 138.
    if (design->last_flash > 0) last_flash_timer.arm(design->linger - design->last_flash);
    explode_in(design->linger);
}

void Remains::run_timers() {
    if (due(flash_timer)) flash_white = false;
    if (due(last_flash_timer)) flash_white = true;
    if (due(explosion_timer)) explode();
    if (due(smoulder_timer)) {
        smoulder_timer.arm(design->smoulder.period);
        design->smoulder.action(*this);
    }
}

void Remains::explode() {
    if (design->achievement && design->grants_at_explosion) grant(*design->achievement);
    shake_camera(1.2);
    rumble_from_side(SidedRumble::cannon);
    play(snd_explode);
    if (design->leaves_key) leave_key();
    for (int made = 0; made < design->gib_count; ++made) throw_gib();
    remove();
}

void Remains::leave_key() {
    auto& key = create<LockKey>(centre() - LockKey::half_size, depth);
    if (!design->key_floor) return;
    key.tween(Property::y, *design->key_floor, key_drop);
    key.hover_in(key_settles);
}

void Remains::throw_gib() {
    const auto within = [&](GibDesign::Range range) {
        return static_cast<double>(looks_random().integer(range.least, range.most));
    };
    // Braces evaluate left to right, so x is drawn before y and the random stream is used in a
    // fixed order.
    const Vec2 offset{within(design->gib_area.x), within(design->gib_area.y)};
    auto& gib = create<Gib>(position() + offset, depth, design->gib);
    if (gib_picture) gib.show(*gib_picture);
    gib.turning_speed = within({-fastest_spin, fastest_spin});
    gib.toss();
}

} // namespace sorvane
