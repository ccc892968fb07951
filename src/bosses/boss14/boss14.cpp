/*
 * Runs the head of a chain of body segments and settles what a barrel does to either. Chain moves
 * the pieces, while the head keeps the timers, the hurt state and the facing, and passes its looks
 * on to the segments. Barrels that touch a segment end up in the head's take_crate_hit, so the
 * whole chain shares one hurt state. A survived blow speeds up the wave and orders another barrel
 * from the chutes.
 */
#include "bosses/boss14/boss14.h"

#include "art/bosses/boss14.h"
#include "art/bosses/portrait_boss14.h"
#include "baked/sounds.h"
#include "bosses/boss14/barrel_supply.h"
#include "bosses/remains/table.h"
#include "mechanics/crates/crates.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_boss14, spr_portrait_boss14_speak, VoiceSet::boss};

constexpr BossTraits party_time{
    .number = 14,
    .health = 5,
    .hard_health = 5,
    .speaker = speaker,
    .talk = "Sorry to wake you. I'm only here to collect my child."
            "|Collect? Nobody gets collected. The party has barely started."
            "|When did it start?"
            "|March."
            "|It said two till four on the invitation."
            "|It did not say which four. I am PARTY TIME, and that was my first nap since spring."
            "|You could let everybody go home."
            "|Then it would be over, and somebody would have to wash up. No. We are going to conga."
            "|I don't conga."
            "|Then duck. And don't you drop any more barrels on me. They are full of fireworks."
            "|Are they, now.",
    .voice = &snd_boss14_screech,
};

constexpr PathRules chain_rules{.start = PathRules::Start::when_called, .in_front_when_still = false};

constexpr SpritePair awake_looks{spr_boss14_left, spr_boss14_right};
constexpr SpritePair hurt_looks{spr_boss14_hurt_left, spr_boss14_hurt_right};
constexpr Boss14Body::Flavour flavours[] = {
    {spr_boss14_body1, spr_boss14_body1_hurt, spr_boss14_gibs},
    {spr_boss14_body2, spr_boss14_body2_hurt, spr_boss14_gibs2},
    {spr_boss14_body3, spr_boss14_body3_hurt, spr_boss14_gibs3},
};

constexpr double turn_delay = seconds(10);
constexpr double hurt_frames = 120;
constexpr double haste_per_hit = 0.03; // seconds a tile

} // namespace

Boss14::Boss14() : Boss(party_time, spr_boss14_sleep), path(chain_rules) {
    // Defaults, set before tunables() offers the path's settings to the level.
    path.route.path_string = "U6|D6";
    path.move_speed = 0.44;
    path.ease = true;
}

void Boss14::tunables(Tunables& list) {
    path.tunables(list);
    list.add("left", left);
    list.add("length", length);
    list.ignore<bool>("rotator_object");
}

void Boss14::on_create() {
    Boss::on_create();
    // Has to come before the first chain.add, since every link takes its own copy of the path.
    path.set_up(*this);
    // The head goes in first, which makes it the one link without a delay. The default length of 6
    // gives seven links.
    chain.add(*this, path);
    for (int place = 1; place <= length; ++place)
        chain.add(create<Boss14Body>({x + Chain::spacing * place, y}, depth, place), path);
    --depth; // his face stays in front when the chain folds through itself
    sleep_timer.arm(Snorer::period);
}

void Boss14::run_timers() {
    chain.run(*this);
    if (due(turn_timer)) turn_about();
    if (due(recovery_timer)) {
        hurt = false;
        show_mood();
    }
    Boss::run_timers();
    // Once he no longer shows the sleeping picture, doze() is not called and the timer is not
    // armed again, so the snoring ends by itself.
    if (due(sleep_timer) && shows(spr_boss14_sleep)) doze();
}

void Boss14::contacts() {
    for_each_touching<BigCrate>([&](BigCrate& barrel) { take_crate_hit(barrel); });
}

void Boss14::end_step() {
    chain.place(*this);
    for (Boss14Body& segment : all<Boss14Body>()) segment.flash_white = flash_white;
}

void Boss14::doze() {
    sleep_timer.arm(Snorer::period);
    snorer.breathe_out(*this, {centre().x - 12, y});
}

void Boss14::on_hero_noticed() {
    replay(awake_looks.left);
}

void Boss14::on_fight_start() {
    chain.set_off();
    turn_timer.arm(turn_delay);
}

void Boss14::turn_about() {
    turn_timer.arm(turn_delay);
    // Flipped first, because both the sweep and the new picture go by the new side.
    left = !left;
    chain.mirror(*this, left_if(left));
    show_mood();
}

void Boss14::show_mood() {
    show((hurt ? hurt_looks : awake_looks)[left_if(left)]);
    for (Boss14Body& segment : all<Boss14Body>()) segment.show_mood(hurt);
}

// The barrel is used up whatever happens. It deals a blow only when he is not already hurt. During
// the 120 frames of recovery it is wasted, and a new one is ordered only if no other is left or on
// its way.
void Boss14::take_crate_hit(Actor& barrel) {
    barrel.remove();
    if (!hurt)
        take_blow();
    else if (out_of_barrels())
        order_barrel(); // a wasted barrel is gone for good, unless the fight could not be won without it
}

bool Boss14::out_of_barrels() {
    // An order that has not dropped yet counts as a barrel, so the same need is not met twice.
    for (const Boss14CrateGenerator& generator : all<Boss14CrateGenerator>()) {
        if (generator.has_order()) return false;
    }
    return all<BigCrate>().count() == 0;
}

void Boss14::order_barrel() {
    // Starts out false, so the first order goes to the left chute, the second to the right, and so
    // on.
    crate_left = !crate_left;
    for (Boss14CrateGenerator& generator : all<Boss14CrateGenerator>()) {
        if (generator.left == crate_left) generator.order();
    }
}

void Boss14::on_blow_survived() {
    recovery_timer.arm(hurt_frames);
    // With the default speed of 0.44 seconds a tile, the four blows he can survive bring it down
    // to 0.41, 0.38, 0.35 and 0.32.
    chain.hurry(haste_per_hit);
    order_barrel();
    show_mood();
}

void Boss14::on_defeat() {
    leave_remains(remains::boss14).show(hurt_looks[left_if(left)]);
    for (Boss14Body& segment : all<Boss14Body>()) segment.explode_segment();
}

Boss14Body::Boss14Body(int place_in_chain) : place(place_in_chain) {
    show(flavour().whole);
}

// The head hands every segment its own route.
void Boss14Body::tunables(Tunables& list) {
    list.ignore_all(PathMover(PathRules{}));
    list.ignore<bool>("rotator_object");
}

const Boss14Body::Flavour& Boss14Body::flavour() const {
    // Flavours repeat every three places: place 1 takes the second row, place 2 the third, place 3
    // the first.
    return flavours[place % std::ssize(flavours)];
}

void Boss14Body::contacts() {
    if (auto* head = first<Boss14>())
        for_each_touching<BigCrate>([&](BigCrate& barrel) { head->take_crate_hit(barrel); });
}

// The chain blows up from the head down, in the rhythm of its wave.
void Boss14Body::explode_segment() {
    auto& cake = create<Remains>(position(), depth, remains::boss14_body);
    cake.show(flavour().hurt);
    cake.gib_picture = &flavour().crumbs;
    // Place 1 waits 0.2 seconds beyond the linger and place 6 waits 0.7, the same delays that
    // Chain::add gives their links.
    cake.explode_in(remains::boss14_body.linger + seconds(Chain::lag * (place + 1)));
    remove();
}

} // namespace sorvane
