/*
 * Holds the rows that make one boss's gibs and remains differ from another's, and registers them
 * as kinds. A row names only the fields that depart from the defaults. Remains rows refer to gib
 * rows by reference, and each `Gib` or `Remains` keeps a pointer to its own row, so the rows have
 * to live at namespace scope, for as long as the program runs.
 */
#include "bosses/remains/table.h"

#include "art/bosses/boss11.h"
#include "art/bosses/boss12.h"
#include "art/bosses/boss13.h"
#include "art/bosses/boss14.h"
#include "art/bosses/boss15.h"
#include "art/bosses/older/boss3.h"
#include "art/bosses/older/boss4.h"
#include "art/bosses/older/boss6.h"
#include "art/bosses/older/boss8.h"
#include "art/core/effects.h"
#include "art/enemies/bucket.h"
#include "art/enemies/maureen.h"
#include "bosses/boss15/wreck.h"
#include "bosses/smoke.h"
#include "core/effects/puff.h"
#include "platform/world/kind_registry.h"

namespace sorvane {
namespace {

constexpr GibDesign boss6_gibs{.name = "boss6_gibs", .picture = spr_boss6_gibs};
// The picture follows the vertical speed here. Falling, which is positive y, shows one picture;
// rising, or a speed of exactly 0, shows the other.
constexpr GibDesign boss8_gibs{
    .name = "boss8_gibs",
    .picture = spr_boss_8_gibs_left,
    .pose = [](Vec2 velocity) { return velocity.y > 0 ? &spr_boss_8_gibs_right : &spr_boss_8_gibs_left; },
};
constexpr GibDesign boss9_gibs{
    .name = "boss9_gibs",
    .picture = spr_chicken_leg_left,
    .pose = [](Vec2 velocity) { return velocity.y > 0 ? &spr_chicken_leg_right : &spr_chicken_leg_left; },
};
constexpr GibDesign boss11_gibs{.name = "boss11_gibs", .picture = spr_boss11_gibs};
constexpr GibDesign boss12_gibs{.name = "boss12_gibs", .picture = spr_boss12_gibs};
// This one turns with its sideways speed instead, and a speed of 0 keeps the ordinary picture.
constexpr GibDesign boss13_gibs{
    .name = "boss13_gibs",
    .picture = spr_boss13_gibs,
    .pose = [](Vec2 velocity) { return velocity.x > 0 ? &spr_boss13_gibs_right : &spr_boss13_gibs; },
    .splash = GibDesign::Splash::in_soup,
};
constexpr GibDesign boss14_gibs{
    .name = "boss14_gibs",
    .picture = spr_boss14_gibs,
    .splash = GibDesign::Splash::in_slime,
};
// Falls at half the default limits, 14 to 24 instead of 28 to 48, and bounces for 1 to 2.5 seconds
// instead of 0.5 to 1.5.
constexpr GibDesign boss15_gibs{
    .name = "boss15_gibs",
    .picture = spr_boss15_gibs,
    .fall_limit = {14, 24},
    .bounce_time = {100, 250},
    .splash = GibDesign::Splash::in_slime,
};

// Eight puffs a call, each up to 24 pixels either way from the centre. A puff is placed by its
// corner, hence the `half_size` taken off.
void scorch(Actor& slice) {
    raise_puffs(slice, spr_puff_smoke2, 8, slice.centre() - Puff::half_size, {24, 24}, slice.depth - 1);
}

// A slice is shorter than the other remains, whose gibs would start under its floor.
constexpr RemainsDesign::GibArea slice_area{{0, 96}, {72, 72}};
// The y range holds only 0, so these gibs all start level with the remains' corner and differ only
// in x.
constexpr RemainsDesign::GibArea along_the_top{{0, 64}, {0, 0}};
constexpr RemainsDesign::GibArea within_a_cake{{0, 60}, {0, 40}};

} // namespace

// A namespace-scope const is private to its source by default. The extern declaration in the
// header is what makes this row, and the ones below, a single object that other sources can use.
const GibDesign gibs::boss3_fry{.name = "boss3_fry", .picture = spr_boss3_fry};

// Both ends of the bounce range are 0, so a time drawn from it can only be 0.
const GibDesign gibs::boss4_drop{
    .name = "boss4_drop",
    .picture = spr_boss4_drop,
    .bounce_time = {0, 0},
    .burst_puff = &spr_puff_booze,
};

const GibDesign gibs::boss4_shard{
    .name = "boss4_shard",
    .picture = spr_boss4_shard,
    .bounce_time = {100, 300},
    .bounce_sound = &snd_glass_bounce,
    .burst_sound = &snd_glass_bounce,
};

const RemainsDesign remains::boss6{
    .name = "boss6_dead",
    .picture = spr_boss6_dead,
    .gib = boss6_gibs,
    .gib_area = along_the_top,
};

const RemainsDesign remains::boss8{
    .name = "boss8_dead",
    .picture = spr_boss8_dead_left,
    .gib = boss8_gibs,
    .gib_area = along_the_top,
};

const RemainsDesign remains::boss11{
    .name = "boss11_dead",
    .picture = spr_boss11_dead,
    .gib = boss11_gibs,
    .achievement = Achievement::pizza_slice,
};

// The key floor is a y in the room, not a distance to drop, so it has to change if the arena's
// floor moves.
const RemainsDesign remains::boss12{
    .name = "boss12_dead",
    .picture = spr_boss12_dead,
    .gib = boss12_gibs,
    .achievement = Achievement::mr_turtle_facts,
    .key_floor = 1536,
};

// The achievement waits for the explosion, 132 frames in, where the other rows that have one grant
// it on creation.
const RemainsDesign remains::boss13{
    .name = "boss13_dead",
    .picture = spr_boss13_slice1_left_dead,
    .gib = boss13_gibs,
    .gib_count = 7,
    .gib_area = slice_area,
    .achievement = Achievement::zaro,
    .grants_at_explosion = true,
    .linger = 132,
    .sound = &snd_sizzle,
    .smoulder = {scorch, 12},
};

// Has the timing and gibs of `boss13` but no achievement, sound or key, so it can lie beside those
// remains without leaving a second key.
const RemainsDesign remains::boss13_slice{
    .name = "boss13_dead_slice",
    .picture = spr_boss13_slice2_left_dead,
    .gib = boss13_gibs,
    .gib_count = 7,
    .gib_area = slice_area,
    .linger = 132,
    .smoulder = {scorch, 12},
    .leaves_key = false,
};

const RemainsDesign remains::boss14{
    .name = "boss14_dead",
    .picture = spr_boss14_hurt_left,
    .gib = boss14_gibs,
    .gib_count = 8,
    .gib_area = within_a_cake,
    .achievement = Achievement::party_time,
};

const RemainsDesign remains::boss14_body{
    .name = "boss14_body_dead",
    .picture = spr_boss14_body1_hurt,
    .gib = boss14_gibs,
    .gib_count = 8,
    .gib_area = within_a_cake,
    .leaves_key = false,
};

// The smoulder starts at frame 12 and repeats every 18, so it acts eight times, the last at 138,
// just as the closing flash begins. The next would be at 156, after the explosion at 150.
const RemainsDesign remains::boss15{
    .name = "boss15_dead",
    .picture = spr_boss15_hurt_left,
    .gib = boss15_gibs,
    .gib_count = 18,
    .achievement = Achievement::lord_videra,
    .linger = 150,
    .last_flash = 12,
    .smoulder = {burn_wreck, 18},
};

// A new row has to join one of these lists as well, or it is not registered here.
void add_remains_kinds(KindRegistry& kinds) {
    for (const GibDesign* row : {&boss6_gibs, &boss8_gibs, &boss9_gibs, &boss11_gibs, &boss12_gibs,
                                 &boss13_gibs, &boss14_gibs, &boss15_gibs})
        kinds.add<Gib>(*row);
    for (const GibDesign* row : {&gibs::boss3_fry, &gibs::boss4_drop, &gibs::boss4_shard})
        kinds.add<Gib>(*row);

    using namespace remains;
    for (const RemainsDesign* row :
         {&boss6, &boss8, &boss11, &boss12, &boss13, &boss13_slice, &boss14, &boss14_body, &boss15})
        kinds.add<Remains>(*row);
}

} // namespace sorvane
