/*
 * Holds the tables for the older stage types, in the same form as those of the worlds. Each
 * landscape joins a material, its layers from back to front and the colour above them. Some borrow
 * the jungle or desert material, so the materials that belong here are listed apart for
 * registration. Everything is constant and static, so the spans handed out stay valid.
 */
#include "scenery/older/landscapes.h"

#include "art/scenery/older/cave_backdrop.h"
#include "art/scenery/older/cave_terrain.h"
#include "art/scenery/older/meadow_backdrop.h"
#include "art/scenery/older/office_backdrop.h"
#include "art/scenery/older/office_terrain.h"
#include "art/scenery/older/seaside_backdrop.h"
#include "art/scenery/older/snow_backdrop.h"
#include "art/scenery/older/snow_terrain.h"
#include "art/scenery/older/space_backdrop.h"
#include "art/scenery/older/space_terrain.h"
#include "art/scenery/older/swamp_backdrop.h"
#include "art/scenery/older/swamp_terrain.h"
#include "art/scenery/older/temple_backdrop.h"
#include "scenery/older/snowfall.h"

namespace sorvane {
namespace {

using Fit = ParallaxLayer::Fit;

// With a follow of 0.6 across, the bay slides 40 pixels over the screen when the view moves 100.
// The vertical 1 keeps it on the view's bottom edge however high the view climbs.
constexpr ParallaxLayer seaside_layers[] = {{.sprite = spr_seaside_bay, .follow = {0.6, 1}}};
constexpr ParallaxLayer snow_layers[] = {{.sprite = spr_snow_range, .follow = {0.6, 1}}};
constexpr ParallaxLayer cave_layers[] = {{.sprite = spr_cave_hall, .follow = {0.6, 1}}};
// Tiling repeats the hall upward as well, so no bare strip is left above it and its landscape
// gives no zenith.
constexpr ParallaxLayer temple_layers[] = {
    {.sprite = spr_temple_hall, .follow = {0.6, 0.6}, .fit = Fit::tiled}};

// The sky, clouds and skyline stay fixed to the view, and only the storey moves against them.
// These clouds do not drift, as frames_per_drift is left at 0. The storey is tiled but not
// rearmost, so the zenith is still painted where the sky ends.
constexpr ParallaxLayer office_layers[] = {
    {.sprite = spr_office_sky},
    {.sprite = spr_office_clouds},
    {.sprite = spr_office_skyline},
    {.sprite = spr_office_storey, .follow = {0.6, 0.6}, .fit = Fit::tiled},
};

constexpr ParallaxLayer meadow_layers[] = {
    {.sprite = spr_meadow_sky},
    {.sprite = spr_meadow_clouds},
    {.sprite = spr_meadow_hills},
    {.sprite = spr_meadow_pasture, .follow = {0.6, 0.6}},
};

// The mist slides one pixel left every 11 frames, so by frame 110 it has moved 10. The mere is
// listed after it and covers its lower part wherever the two overlap.
constexpr ParallaxLayer swamp_layers[] = {
    {.sprite = spr_swamp_sky},
    {.sprite = spr_swamp_mist, .frames_per_drift = 11},
    {.sprite = spr_swamp_mere},
    {.sprite = spr_swamp_thicket, .follow = {0.6, 0.6}},
};

// The ridge moves 20 pixels across the screen for 100 of the view, and sinks 20 when the view is
// 100 above the room's foot.
constexpr ParallaxLayer space_layers[] = {
    {.sprite = spr_space_night},
    {.sprite = spr_space_ridge, .follow = {0.8, 0.8}},
};

constexpr Material snow_material{"snow_terrain",           spr_snow_terrain_fill,  spr_snow_terrain_top,
                                 spr_snow_terrain_left,    spr_snow_terrain_right, spr_snow_terrain_underside,
                                 spr_snow_terrain_corners, spr_snow_terrain_nooks, spr_snow_terrain_finds};

constexpr Material cave_material{"cave_terrain",           spr_cave_terrain_fill,  spr_cave_terrain_top,
                                 spr_cave_terrain_left,    spr_cave_terrain_right, spr_cave_terrain_underside,
                                 spr_cave_terrain_corners, spr_cave_terrain_nooks, spr_cave_terrain_finds};

constexpr Material office_material{
    "office_terrain",           spr_office_terrain_fill,  spr_office_terrain_top,
    spr_office_terrain_left,    spr_office_terrain_right, spr_office_terrain_underside,
    spr_office_terrain_corners, spr_office_terrain_nooks, spr_office_terrain_finds};

constexpr Material swamp_material{
    "swamp_terrain",           spr_swamp_terrain_fill,  spr_swamp_terrain_top,
    spr_swamp_terrain_left,    spr_swamp_terrain_right, spr_swamp_terrain_underside,
    spr_swamp_terrain_corners, spr_swamp_terrain_nooks, spr_swamp_terrain_finds};

constexpr Material space_material{
    "space_terrain",           spr_space_terrain_fill,  spr_space_terrain_top,
    spr_space_terrain_left,    spr_space_terrain_right, spr_space_terrain_underside,
    spr_space_terrain_corners, spr_space_terrain_nooks, spr_space_terrain_finds};

// A new material defined here must be added to this list to have its terrain registered. The
// jungle and desert ones stay out, since they are registered along with their own landscapes.
constexpr const Material* materials[] = {&snow_material, &cave_material, &office_material, &swamp_material,
                                         &space_material};

// Seaside and temple stand on desert ground and meadow on jungle ground. Snow alone names an
// effect, which scenery_of_level returns beside the landscape's own name.
constexpr Landscape all_landscapes[] = {
    {"seaside_scenery", StageType::seaside, desert_material, seaside_layers, {0x7f, 0xd6, 0xf0}},
    {"snow_scenery", StageType::snow, snow_material, snow_layers, {0x8f, 0xb4, 0xe4}, Snowfall::name},
    {"cave_scenery", StageType::cave, cave_material, cave_layers, {0x1c, 0x15, 0x35}},
    {"office_scenery", StageType::office, office_material, office_layers, {0xa4, 0xd8, 0xf4}},
    {"meadow_scenery", StageType::meadow, jungle_material, meadow_layers, {0x8f, 0xd8, 0xf4}},
    {"swamp_scenery", StageType::swamp, swamp_material, swamp_layers, {0x4a, 0x74, 0x68}},
    {"temple_scenery", StageType::temple, desert_material, temple_layers},
    {"space_scenery", StageType::space, space_material, space_layers, {0x15, 0x11, 0x2f}},
};

} // namespace

std::span<const Landscape> older_landscapes() {
    return all_landscapes;
}

std::span<const Material* const> older_materials() {
    return materials;
}

} // namespace sorvane
