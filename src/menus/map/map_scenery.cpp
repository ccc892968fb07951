/*
 * Moves the background layers of the maps and makes snow and leaves fall. One table holds a rule
 * for each moving layer, and scroll_map_scenery works out each place afresh from the view's corner
 * and the room's frame count. The flurries are small actors with a timer that they rearm
 * themselves, created once by start_map_flurries and only on two of the maps.
 */
#include "menus/map/map_scenery.h"

namespace sorvane {
namespace {

// A layer lies at `follows` times the view's corner, plus `offset`.
struct LayerRule {
    std::string_view room;
    std::string_view layer;
    // A factor of 1 pins the layer to the screen and 0 would leave it still in the room, so a
    // smaller factor makes it slide past faster.
    Vec2 follows;
    Vec2 offset{};
    // Zero means no drift.
    int frames_per_pixel = 0; // of a cloud layer's drift to the left
};

// Heights that are measured up from the view's bottom edge.
constexpr Vec2 rising(double height) {
    // A view height of 540 is assumed: rising(590) is 50 above the view's top.
    return {0, 540 - height};
}

// Room and layer together choose a rule, as the same layer names recur on many maps. A layer that
// has no rule is left where it is.
constexpr LayerRule rules[] = {
    {"MapJungle", "Background_1", {0.3, 0.3}},
    {"MapJungle", "Background_2", {0.9, 0.9}},
    {"MapDesert", "Background_1", {0.8, 1}, rising(590)},
    {"MapDesert", "Background_2", {0.9, 1}, rising(590)},
    {"MapDesert", "Background_3", {1, 1}, rising(590), 9},
    {"MapDesert", "Background_4", {1, 1}, {64, 64}},
    {"MapPort", "Background_1", {0.95, 1}, rising(590)},
    {"MapPort", "Background_2", {1, 1}, rising(590), 3},
    {"MapPort", "Background_Boat", {0.8, 1}, rising(430)},
    {"MapSea", "Background_1", {0.8, 1}, rising(590)},
    {"MapSea", "Background_2", {0.8, 1}, {-602, 0}},
    {"MapCastle", "Background", {0.6, 0.6}},
    {"MapTemple", "Background", {0.6, 0.6}},
    {"MapOffice", "Background_1", {1, 1}, rising(280)},
    {"MapOffice", "Background_2", {1, 1}, rising(320)},
    {"MapOffice", "Background_3", {1, 1}},
    {"MapMeadow", "Background_1", {1, 1}, rising(256)},
    {"MapMeadow", "Background_2", {1, 1}, rising(400)},
    {"MapSwamp", "Background_1", {1, 1}, rising(360)},
    {"MapSwamp", "Background_2", {1, 1}, rising(400)},
    {"MapSpace", "Background_2", {1, 1}},
};

class MapSnowfall final : public Actor {
public:
    static constexpr std::string_view name = "map_snowfall";

    void on_create() override {
        // The first flakes start between half a screen above the view's top and its middle, so
        // that the map does not open on an empty sky.
        for (int flake = 0; flake < 16; ++flake)
            drop_flake(looks_random().real(-0.5, 0.5) * game().screen_height);
        flurry_timer.arm(18);
    }

    void run_timers() override {
        if (!due(flurry_timer)) return;
        // Rearmed at each flurry, or the snow would stop after the first.
        flurry_timer.arm(42);
        for (int left = looks_random().integer(4, 9); left > 0; --left) {
            // Later flakes start at least 16 above the view, and up to a screen height more, so
            // that none appears in plain sight.
            drop_flake(-16 - looks_random().real(0, game().screen_height));
        }
    }

    void end_step() override {
        if (Backdrop* sky = world().backdrop("Background"))
            sky->position = {sky->position.x + units(2), game().cameray};
    }

private:
    void drop_flake(double view_y) {
        // Half a screen wider than the view on both sides.
        const double view_x = looks_random().real(-0.5, 1.5) * game().screen_width;
        create_named("snow_flake", view_corner() + Vec2{view_x, view_y}, layer::front_instances);
    }

    Timer flurry_timer;
};

class MapLeafFall final : public Actor {
public:
    static constexpr std::string_view name = "map_leaf_fall";

    void on_create() override { gust_timer.arm(6); }

    void run_timers() override {
        if (!due(gust_timer)) return;
        gust_timer.arm(36);
        // A gust may bring no leaf at all.
        for (int left = looks_random().integer(0, 2); left > 0; --left) {
            // Leaves start at the view's right edge or up to 64 beyond it, and not in its lowest
            // 96.
            const Vec2 beside_view{game().screen_width + looks_random().real(0, 64),
                                   looks_random().real(0, game().screen_height - 96)};
            create_named("leaf", view_corner() + beside_view);
        }
    }

private:
    Timer gust_timer;
};

} // namespace

void scroll_map_scenery(Actor& map) {
    const Vec2 corner = map.view_corner();
    for (const LayerRule& rule : rules) {
        Backdrop* backdrop = map.in_room(rule.room) ? map.world().backdrop(rule.layer) : nullptr;
        if (!backdrop) continue;
        // Whole pixels only: with 9 frames per pixel, frame 90 gives a drift of 10 and frame 98
        // still 10.
        const int drift = rule.frames_per_pixel > 0 ? map.world().room_frame() / rule.frames_per_pixel : 0;
        // For the desert's third layer at frame 90, with the view's corner at (200, 50), this
        // gives x = 200 - 10 = 190 and y = 50 - 50 = 0.
        backdrop->position = Vec2{corner.x * rule.follows.x - drift, corner.y * rule.follows.y} + rule.offset;
    }
}

void start_map_flurries(Actor& map) {
    // The position is not used: flakes and leaves are placed from the view's corner.
    if (map.in_room("MapSnow")) map.create<MapSnowfall>({});
    if (map.in_room("MapMeadow")) map.create<MapLeafFall>({});
}

} // namespace sorvane
