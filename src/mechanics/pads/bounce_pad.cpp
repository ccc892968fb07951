/*
 * Runs the springs and mushrooms that throw the hero and other things, from one table of designs.
 * Contacts set the speed of whatever touches the pad, and the first throw latches it, which starts
 * the springing picture and holds back further sounds and rumbles. A spring unlatches when that
 * picture ends, a mushroom when a timer runs out. Subclasses narrow who is thrown by overriding
 * throws_hero and throws.
 */
#include "mechanics/pads/bounce_pad.h"

#include <algorithm>
#include <span>

#include "art/mechanics/pads.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"

namespace sorvane {

// What a pad does to one kind other than the hero.
struct PadThrow {
    enum class Heard : std::uint8_t { anywhere, if_seen };

    Thrown what;
    double speed; // upward, in speed units
    Heard heard;
};

// A spring throws others once a bounce, and lifts the hero off the ground. A mushroom throws everyone for as
// long as they touch it, and lets the hero keep his momentum.
struct PadDesign {
    enum class Family : std::uint8_t { spring, mushroom };

    std::string_view name;
    Family family;
    const Sprite& idle;
    const Sprite& springing;
    // Signed as the game's axes are, so up is negative, unlike PadThrow::speed.
    Vec2 hero_throw; // in speed units; an axis left at 0 is not touched
    Vec2 rider_throw;
    std::span<const PadThrow> others;
};

namespace {

using enum PadThrow::Heard;
using Family = PadDesign::Family;

// Counted from the latch and not extended by further contact, so a mushroom that is still touched
// after 12 frames latches again, with its sound.
constexpr double mushroom_latch_frames = 12;

constexpr PadThrow spring_throws[] = {
    {Thrown::sundae, 74, anywhere},
    {Thrown::maureen, 74, anywhere},
    {Thrown::boulder, 74, if_seen},
};
constexpr PadThrow big_spring_throws[] = {
    {Thrown::sundae, 132, anywhere},
    {Thrown::maureen, 112, if_seen},
    {Thrown::huge_crate, 132, anywhere},
    {Thrown::huge_fake_crate, 132, if_seen},
};
constexpr PadThrow mushroom_throws[] = {
    {Thrown::cutscene_tovrik, 75, anywhere},
    {Thrown::cutscene_baby, 50, anywhere},
    {Thrown::sausage, 100, if_seen},
};

// In the order of BouncePad::Type.
// clang-format off
constexpr PadDesign designs[] = {
    {"spring", Family::spring, spr_spring, spr_spring_springing, {0, -74}, {0, -96}, spring_throws},
    {"big_spring", Family::spring, spr_big_spring, spr_big_spring_springing, {0, -132}, {0, -90}, big_spring_throws},
    {"tall_mushroom", Family::mushroom, spr_tall_mushroom, spr_tall_mushroom_springing, {0, -100}, {0, -100}, mushroom_throws},
    {"mushroom_bottom", Family::mushroom, spr_mushroom_bottom, spr_mushroom_bottom_springing, {0, -100}, {0, -100}, mushroom_throws},
    {"mushroom_left", Family::mushroom, spr_mushroom_left, spr_mushroom_left_springing, {100, 0}, {100, 0}, {}},
    {"mushroom_right", Family::mushroom, spr_mushroom_right, spr_mushroom_right_springing, {-100, 0}, {-100, 0}, {}},
};
// clang-format on

const Sound& sound_of(const PadDesign& design) {
    return design.family == Family::spring ? snd_spring_boing : snd_bounce;
}

} // namespace

// The type is used directly as an index, so the enum and the table must keep the same order and
// length.
BouncePad::BouncePad(Type type) : design(&designs[static_cast<std::size_t>(type)]) {
    name = design->name;
    show(design->idle);
}

void BouncePad::run_timers() {
    if (due(latch_timer)) unlatch();
}

void BouncePad::step() {
    // The springing check comes first because the idle picture has a last frame too.
    if (springing && design->family == Family::spring && on_last_frame()) unlatch();
}

void BouncePad::contacts() {
    // The hero comes before the others. If he sets off a spring, it is already latched when they
    // are looked at, and does not throw them in the same step.
    if (auto* tovrik = touching<Tovrik>(); tovrik && !game().gameover && throws_hero()) throw_hero(*tovrik);
    for_each_touching<Throwable>([&](Throwable& other) { throw_other(other); });
}

void BouncePad::throw_hero(Tovrik& tovrik) {
    if (design->family == Family::spring) {
        // Leaves before the latch, so a spring neither moves nor sounds for a hero in his exit
        // animation.
        if (tovrik.exit_animation) return;
        tovrik.on_ground = false;
    }
    // Riding can raise or lower the throw: a spring gives 96 instead of 74, a big spring 90
    // instead of 132.
    const Vec2 speed = tovrik.riding ? design->rider_throw : design->hero_throw;
    if (speed.x != 0) tovrik.hspeed = units(speed.x);
    if (speed.y != 0) tovrik.vspeed = units(speed.y);
    // The speeds above are written again at every contact, and only what follows happens once per
    // latch.
    if (springing) return;

    latch();
    tovrik.thrown_by_pad();
    play(sound_of(*design));
    rumble(Rumble::spring);
    tovrik.springing = true;
    tovrik.can_double_jump = true;
    if (design->family == Family::mushroom) tovrik.big_spring = true;
}

void BouncePad::throw_other(Throwable& other) {
    const auto rule = std::ranges::find(design->others, other.thrown_as(), &PadThrow::what);
    // A kind without a row is left alone. The left and right mushrooms have no rows, so they throw
    // nothing but the hero.
    if (rule == design->others.end() || !throws(rule->what)) return;
    // A latched spring is skipped here, so a second thing that lands on it during the bounce gets
    // no throw.
    if (!springing || design->family == Family::mushroom)
        dynamic_cast<Actor&>(other).vspeed = -units(rule->speed);
    if (springing) return;

    latch();
    // This decides only the sound; the throw has been made by now, seen or not.
    if (rule->heard == anywhere || on_screen()) play(sound_of(*design));
}

void BouncePad::latch() {
    springing = true;
    replay(design->springing);
    if (design->family == Family::mushroom) latch_timer.arm(mushroom_latch_frames);
}

void BouncePad::unlatch() {
    springing = false;
    replay(design->idle);
}

// It is dead while its crate falls.
bool Spring::throws_hero() const {
    const Crate* carrier = get(crate);
    // A spring without a carrier works, and so does one on a floater, whose vspeed is not asked
    // about.
    return !carrier || carrier->floater || is_zero(carrier->vspeed);
}

bool BigSpring::throws(Thrown what) const {
    // Huge crates depend on the tunable alone. Of the rest, only the sundae has to be on screen to
    // be thrown.
    if (what == Thrown::huge_crate || what == Thrown::huge_fake_crate) return can_hit_big_boy;
    return what != Thrown::sundae || on_screen();
}

GrowShroom::GrowShroom() : Actor(spr_grow_shroom) {}

void GrowShroom::run_timers() {
    if (due(grow_timer)) replay(spr_boss5_grow_shroom_grow);
}

void GrowShroom::step() {
    // Waits out the last frame of the growing picture, and only then puts the real mushroom in its
    // place, one depth further on.
    if (!shows(spr_boss5_grow_shroom_grow) || !on_last_frame()) return;
    create<Mushroom>(position(), depth + 1, BouncePad::Type::tall_mushroom);
    remove();
}

} // namespace sorvane
