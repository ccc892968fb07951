/*
 * Holds the constant tables that describe how each world looks. A landscape ties a stage type to a
 * terrain material, a list of parallax layers, a colour for the space above them and an optional
 * effect kind. Scenery reads these tables when it draws, and landscape_of searches them by stage
 * type. Layers are listed from back to front, because they are drawn in that order.
 */
#include "scenery/landscapes.h"

#include "art/scenery/desert_backdrop.h"
#include "art/scenery/desert_terrain.h"
#include "art/scenery/jungle_backdrop.h"
#include "art/scenery/jungle_terrain.h"
#include "art/scenery/port_backdrop.h"
#include "art/scenery/port_terrain.h"
#include "art/scenery/sea_backdrop.h"
#include "art/scenery/sea_terrain.h"
#include "art/scenery/sewer_backdrop.h"
#include "art/scenery/sewer_terrain.h"
#include "scenery/wave_shader.h"

namespace sorvane {

// This and the desert material stand outside the unnamed namespace because the older landscapes
// refer to them. The values go by position: name, fill, top, left, right, underside, corners,
// nooks, finds.
constexpr Material jungle_material{
    "jungle_terrain",           spr_jungle_terrain_fill,  spr_jungle_terrain_top,
    spr_jungle_terrain_left,    spr_jungle_terrain_right, spr_jungle_terrain_underside,
    spr_jungle_terrain_corners, spr_jungle_terrain_nooks, spr_jungle_terrain_finds};

constexpr Material desert_material{
    "desert_terrain",           spr_desert_terrain_fill,  spr_desert_terrain_top,
    spr_desert_terrain_left,    spr_desert_terrain_right, spr_desert_terrain_underside,
    spr_desert_terrain_corners, spr_desert_terrain_nooks, spr_desert_terrain_finds};

namespace {

using Fit = ParallaxLayer::Fit;

// The lower the follow, the nearer a layer seems: when the view moves 100 pixels, the peaks slide
// 10 across the screen and the forest 40. The last two share 0.3 and so move as one.
constexpr ParallaxLayer jungle_layers[] = {
    {.sprite = spr_jungle_peaks, .follow = {0.9, 0.9}},
    {.sprite = spr_jungle_forest, .follow = {0.6, 0.6}},
    {.sprite = spr_jungle_great_trees, .follow = {0.3, 0.3}, .fit = Fit::tiled},
    {.sprite = spr_jungle_undergrowth, .follow = {0.3, 0.3}},
};

// A layer without a follow stays fixed to the view, so the sun keeps to 64 pixels from its left
// and top edges. The clouds have slid 10 pixels by frame 90. A vertical follow of 1 keeps a layer
// on the view's bottom edge, while the dunes at 0.6 sink 40 pixels when the view is 100 above the
// room's foot.
constexpr ParallaxLayer desert_layers[] = {
    {.sprite = spr_desert_sky},
    {.sprite = spr_desert_sun, .fit = Fit::single, .offset = {64, 64}},
    {.sprite = spr_desert_clouds, .frames_per_drift = 9},
    {.sprite = spr_desert_pyramids, .follow = {0.9, 1}},
    {.sprite = spr_desert_buttes, .follow = {0.8, 1}},
    {.sprite = spr_desert_dunes, .follow = {0.6, 0.6}},
};

constexpr ParallaxLayer sewer_layers[] = {
    {.sprite = spr_sewer_vaults, .follow = {0.6, 0.6}, .fit = Fit::tiled},
};

constexpr ParallaxLayer port_layers[] = {
    {.sprite = spr_port_sky},
    {.sprite = spr_port_clouds, .frames_per_drift = 3},
    {.sprite = spr_port_headlands, .follow = {0.95, 1}},
    {.sprite = spr_port_boat, .follow = {0.8, 1}},
    {.sprite = spr_port_docks, .follow = {0.6, 0.6}},
};

// The light hangs from the top of the view and shares the wreck's follow, so the two move together
// sideways. Its pulses flag is what makes Scenery create a SeaLightFade.
constexpr ParallaxLayer sea_layers[] = {
    {.sprite = spr_sea_water},
    {.sprite = spr_sea_wreck, .follow = {0.8, 1}},
    {.sprite = spr_sea_light, .follow = {0.8, 1}, .fit = Fit::hanging, .pulses = true},
    {.sprite = spr_sea_reef, .follow = {0.6, 0.6}},
};

constexpr Material sewer_material{
    "sewer_terrain",           spr_sewer_terrain_fill,  spr_sewer_terrain_top,
    spr_sewer_terrain_left,    spr_sewer_terrain_right, spr_sewer_terrain_underside,
    spr_sewer_terrain_corners, spr_sewer_terrain_nooks, spr_sewer_terrain_finds};

constexpr Material port_material{"port_terrain",           spr_port_terrain_fill,  spr_port_terrain_top,
                                 spr_port_terrain_left,    spr_port_terrain_right, spr_port_terrain_underside,
                                 spr_port_terrain_corners, spr_port_terrain_nooks, spr_port_terrain_finds};

constexpr Material sea_material{"sea_terrain",           spr_sea_terrain_fill,  spr_sea_terrain_top,
                                spr_sea_terrain_left,    spr_sea_terrain_right, spr_sea_terrain_underside,
                                spr_sea_terrain_corners, spr_sea_terrain_nooks, spr_sea_terrain_finds};

// Stage types must not repeat, since the search stops at the first match. The sewer needs no
// zenith: its rearmost layer is tiled and covers the view upward.
constexpr Landscape all_landscapes[] = {
    {"jungle_scenery", StageType::jungle, jungle_material, jungle_layers, {0x74, 0xd2, 0xe6}},
    {"desert_scenery",
     StageType::desert,
     desert_material,
     desert_layers,
     {0xfb, 0xbf, 0x8e},
     HeatShader::name},
    {"sewer_scenery", StageType::sewer, sewer_material, sewer_layers},
    {"port_scenery", StageType::port, port_material, port_layers, {0xd3, 0xa9, 0xd6}},
    {"sea_scenery", StageType::sea, sea_material, sea_layers, {0x56, 0xc2, 0xe4}, SeaShader::name},
};

} // namespace

// The span refers to a static array, so it stays valid and iterators from separate calls can be
// compared.
std::span<const Landscape> landscapes() {
    return all_landscapes;
}

} // namespace sorvane
