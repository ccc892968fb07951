/*
 * Lists the pictures that serve as props and turns each into a kind of its own. add_scenery_kinds
 * walks the list and registers one Prop for each picture, so a new prop needs only its sprite and
 * an entry here.
 */
#include "scenery/prop.h"

#include "art/scenery/desert_props.h"
#include "art/scenery/jungle_props.h"
#include "art/scenery/port_props.h"
#include "art/scenery/sea_props.h"
#include "art/scenery/sewer_props.h"

namespace sorvane {
namespace {

constexpr const Sprite* pictures[] = {
    // Jungle
    &spr_prop_fern,
    &spr_prop_bush,
    &spr_prop_big_leaves,
    &spr_prop_flowers,
    &spr_prop_toadstools,
    &spr_prop_palm,
    &spr_prop_bamboo,
    &spr_prop_idol,
    &spr_prop_vines,

    // Desert
    &spr_prop_cactus,
    &spr_prop_paddle_cactus,
    &spr_prop_dry_shrub,
    &spr_prop_skull,
    &spr_prop_urns,
    &spr_prop_obelisk,
    &spr_prop_date_palm,
    &spr_prop_cairn,
    &spr_prop_roots,

    // Sewer
    &spr_prop_glowcaps,
    &spr_prop_standpipe,
    &spr_prop_bottles,
    &spr_prop_old_boot,
    &spr_prop_lantern,
    &spr_prop_chains,
    &spr_prop_moss,
    &spr_prop_gauge,
    &spr_prop_downpipe,

    // Port
    &spr_prop_lamp_post,
    &spr_prop_anchor,
    &spr_prop_bollard,
    &spr_prop_life_ring,
    &spr_prop_fishing_net,
    &spr_prop_flagpole,
    &spr_prop_oars,
    &spr_prop_bunting,
    &spr_prop_drying_fish,
    &spr_prop_mast,
    &spr_prop_funnel,
    &spr_prop_beacon,
    &spr_prop_girder,
    &spr_prop_pile,
    &spr_prop_cable,

    // Sea
    &spr_prop_kelp,
    &spr_prop_seagrass,
    &spr_prop_coral,
    &spr_prop_sea_fan,
    &spr_prop_sponges,
    &spr_prop_clam,
    &spr_prop_ship_wheel,
    &spr_prop_sunken_column,
    &spr_prop_hanging_weed,
};

// Only the length of this is used: the first four characters are cut off without being compared,
// so each listed sprite's name has to begin with it.
constexpr std::string_view sprite_prefix = "spr_";

} // namespace

Prop::Prop(const Sprite& picture) : Actor(picture), name(picture.name.substr(sprite_prefix.size())) {}

// The constructor would be too early for this, since a tunable can only be set once the object
// exists.
void Prop::on_create() {
    if (flipped) xscale = -1;
}

std::span<const Sprite* const> prop_pictures() {
    return pictures;
}

} // namespace sorvane
