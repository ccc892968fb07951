/*
 * Wraps `CrateBody` in the crates that stand in a room and adds springs, quicksand, barrels and
 * breaking. A wooden crate runs either the body or the sinking in `step`, then copies the body's
 * ground and side flags into its own. `contacts` switches it to sinking, after which a tween moves
 * it and the body rests. Springs are separate actors, so `end_step` places them again after the
 * crate has moved. The huge fake crate shares the body and the spring placing, but not the
 * sinking.
 */
#include "mechanics/crates/crates.h"

#include "art/core/effects.h"
#include "art/mechanics/crates.h"
#include "baked/sounds.h"
#include "core/effects/explosion.h"
#include "core/roles/holds.h"
#include "mechanics/dust.h"
#include "mechanics/markers.h"
#include "mechanics/traps/fixed_hazard.h"

namespace sorvane {
namespace {

constexpr double sinking_depth = 72;
constexpr Motion sinking{480, Ease::in_out_quad};
constexpr double swallowed_depth = 8; // of its top, below the sand
constexpr double dirt_period = 18;

struct Piece {
    Vec2 offset;
    Vec2 speed; // in speed units
    const Sprite& of_crate;
    const Sprite& of_barrel;
};

constexpr Piece pieces[] = {
    {{0, 0}, {-5, -20}, spr_crate_debris, spr_barrel_debris_1},
    {{32, 0}, {5, -20}, spr_crate_debris_2, spr_barrel_debris_2},
    {{0, 32}, {-5, 0}, spr_crate_debris_3, spr_barrel_debris_3},
    {{32, 32}, {5, 0}, spr_crate_debris_4, spr_barrel_debris_4},
};

BigSpring& make_carried_big_spring(Actor& carrier) {
    auto& spring = carrier.create<BigSpring>(carrier.position(), carrier.depth);
    spring.can_hit_big_boy = false;
    return spring;
}

void seat_spring(const Actor& carrier, Ref<BouncePad> spring, double off_centre = 0) {
    // An empty reference is skipped, so crates without a spring can call this too. A spring 40
    // wide on a crate centred at 100 gets x 80, and its bottom meets the crate's top.
    if (BouncePad* pad = carrier.get(spring))
        pad->place_at(
            {carrier.centre().x + off_centre - pad->sprite_width() / 2, carrier.y - pad->sprite_height()});
}

} // namespace

void WoodenCrate::tunables(Tunables& list) {
    body.tunables(list);
    list.add("non_stick", non_stick);
    list.add("no_push", no_push);
    list.add("floater", floater);
}

void WoodenCrate::on_create() {
    on_ground = body.on_ground;
    if (is_barrel()) become_barrel();
    // `make_spring` is virtual, so a huge crate gets its big spring through this same call.
    if (body.has_spring) spring = make_spring();
    seat_spring(*this, spring);
    body.set_down(*this);
}

BouncePad& WoodenCrate::make_spring() {
    auto& made = create<Spring>(position(), depth);
    made.crate = *this;
    return made;
}

void WoodenCrate::become_barrel() {
    body.boss14_barrel = true;
    show(spr_boss14_barrel);
}

void WoodenCrate::run_timers() {
    if (!due(dirt_timer)) return;
    // Armed again on each puff, which keeps the dust rising until the crate is gone.
    dirt_timer.arm(dirt_period);
    raise_dust(*this, spr_puff_dirt, quicksand_y);
}

void WoodenCrate::step() {
    if (quicksand)
        sink();
    else
        body.move(*this);
    // Comes after the body's move, so that gravity is already in the speed when the float line is
    // checked.
    if (floater) body.float_on_water(*this);

    // Sinking counts as standing on ground, although the body no longer runs and its own flag is
    // out of date.
    on_ground = body.on_ground || quicksand;
    blocked_left = body.blocked_left;
    blocked_right = body.blocked_right;
}

// The hero steps after the crates that a room places, so his push is checked at once.
void WoodenCrate::push(double speed) {
    if (quicksand) return;
    hspeed = speed;
    body.stop_at_sides(*this);
}

void WoodenCrate::contacts() {
    // Looks for sand only while not yet sinking; otherwise each contact would start the tween
    // again from a lower y.
    if (const auto* sand = quicksand ? nullptr : touching<Quicksand>()) start_sinking(*sand);
    if (touching<CrateStop>()) {
        body.stop_riding();
        hspeed = 0;
    }
}

void WoodenCrate::start_sinking(const Actor& sand) {
    quicksand = true;
    quicksand_y = sand.y;
    // The tween alone lowers the crate from here on, so leftover speed must not add to it.
    set_velocity({});
    tween(Property::y, y + sinking_depth, sinking);
    dirt_timer.arm(dirt_period);
}

void WoodenCrate::sink() {
    // With sand at 300, a top that starts at 250 is headed for 322, and the crate goes as soon as
    // it passes 308.
    if (y > quicksand_y + swallowed_depth) remove();
}

void WoodenCrate::end_step() {
    seat_spring(*this, spring);
}

SmallCrate::SmallCrate() : WoodenCrate(spr_crate) {}

BigCrate::BigCrate() : WoodenCrate(spr_big_crate) {}

void BigCrate::contacts() {
    WoodenCrate::contacts();
    // `splash` is never reset, so a barrel splashes once in its life.
    if (splash || !is_barrel() || !touching<HurtArea>()) return;
    splash = true;
    play(snd_splash);
    puff_fan(*this, spr_puff, {centre().x - 8, bbox_bottom() - 8.0}, {0, -16});
}

// Being swallowed by quicksand ends here too, since `sink` removes the crate.
void BigCrate::on_remove() {
    for (const Piece& piece : pieces) {
        auto& debris = create<CrateDebris>(position() + piece.offset, depth,
                                           is_barrel() ? piece.of_barrel : piece.of_crate);
        // The upper pieces fly up at 20 and the lower ones start level; left and right pairs part
        // at 5 each way.
        debris.set_velocity(piece.speed * speedadjust);
    }
    play(is_barrel() ? snd_explode : snd_crate_break);
    if (!is_barrel()) return;

    shake_camera(0.8);
    rumble_from_side(SidedRumble::explode);
    create<Explosion>(centre() - Explosion::half_size, depth);
}

HugeCrate::HugeCrate() : WoodenCrate(spr_huge_crate) {}

BouncePad& HugeCrate::make_spring() {
    return make_carried_big_spring(*this);
}

HugeFakeCrate::HugeFakeCrate() : Platform(spr_huge_fake_crate) {}

void HugeFakeCrate::tunables(Tunables& list) {
    body.tunables(list);
    list.add("floater", floater);
    // These two are accepted but have no effect, as this platform has no push to switch off.
    list.ignore<bool>("non_stick");
    list.ignore<bool>("no_push");
}

void HugeFakeCrate::on_create() {
    if (body.boss14_barrel) show(spr_boss14_barrel);
    if (body.has_spring) {
        for (Ref<BouncePad>& spring : springs) spring = make_carried_big_spring(*this);
    }
    // Seats the springs at once, since all three were created at the crate's own position.
    end_step();
    body.set_down(*this);
}

void HugeFakeCrate::step() {
    body.move(*this);
    if (floater) body.float_on_water(*this);
}

void HugeFakeCrate::end_step() {
    constexpr double spacing = 72;
    // With the centre at 200, the springs are centred at 128, 200 and 272.
    seat_spring(*this, springs[0], -spacing);
    seat_spring(*this, springs[1]);
    seat_spring(*this, springs[2], spacing);
}

} // namespace sorvane
