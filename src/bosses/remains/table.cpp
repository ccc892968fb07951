#include "bosses/remains/table.h"

#include "art/bosses/boss11.h"
#include "art/bosses/boss14.h"
#include "art/bosses/boss15.h"
#include "bosses/boss15/wreck.h"
#include "platform/world/kind_registry.h"

namespace sorvane {
namespace {

constexpr GibDesign boss11_gibs{.name = "boss11_gibs", .picture = spr_boss11_gibs};
constexpr GibDesign boss14_gibs{
    .name = "boss14_gibs",
    .picture = spr_boss14_gibs,
    .splash = GibDesign::Splash::in_slime,
};
constexpr GibDesign boss15_gibs{
    .name = "boss15_gibs",
    .picture = spr_boss15_gibs,
    .fall_limit = {14, 24},
    .bounce_time = {100, 250},
    .splash = GibDesign::Splash::in_slime,
};

constexpr RemainsDesign::GibArea within_a_cake{{0, 60}, {0, 40}};

} // namespace

const RemainsDesign remains::boss11{
    .name = "boss11_dead",
    .picture = spr_boss11_dead,
    .gib = boss11_gibs,
    .achievement = Achievement::pizza_slice,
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

void add_remains_kinds(KindRegistry& kinds) {
    kinds.add<Gib>(boss11_gibs);
    kinds.add<Gib>(boss14_gibs);
    kinds.add<Gib>(boss15_gibs);

    kinds.add<Remains>(remains::boss11);
    kinds.add<Remains>(remains::boss14);
    kinds.add<Remains>(remains::boss14_body);
    kinds.add<Remains>(remains::boss15);
}

} // namespace sorvane
