#pragma once

#include <span>
#include <string_view>

#include "art/core/hero.h"
#include "art/cutscenes/tovrik.h"
#include "cutscenes/actors/cutscene_tovrik.h"

namespace sorvane {

// The children hopping by from the left.
struct Procession {
    int children = 0;
    double speed = units(30);
    bool straggler = false; // a possum brings up the rear
};

// An actor coming on, at a frame of the scene.
struct Entrance {
    enum class From : std::uint8_t {
        left_edge, // x is measured from the view's left edge
        room,
        mid_left, // x and y from the middle of the view's left edge
        mid_bottom,
    };

    int frame;
    std::string_view kind;
    Vec2 at;
    Vec2 speed{};
    From from = From::left_edge;
    int depth = layer::instances;
    const Sprite* picture = nullptr; // in place of the kind's own
    const Sprite* possum_picture = nullptr;
};

// Anything else that happens at a set frame.
struct Cue {
    int frame;
    void (*action)(Actor& stage);
};

// The story is over when the first of this kind has gone that far beyond an edge of the view.
struct Finish {
    enum class Edge : std::uint8_t { right, left, top };

    std::string_view kind;
    double margin = 24;
    Edge edge = Edge::right;
    bool removes_actor = true;
};

struct Script {
    std::string_view name;
    const Sound& ambience;
    bool hushes = true; // stops what the last room was playing
    Procession procession{};
    std::span<const Entrance> entrances{};
    std::span<const Cue> cues{};
    Finish finish;
};

// Lines that many scripts share.
constexpr Entrance hero_walks_on(int frame, double speed, Vec2 at = {-48, 525}) {
    return {.frame = frame,
            .kind = CutsceneTovrik::name,
            .at = at,
            .speed{speed, 0},
            .picture = &spr_tovrik_walk_right,
            .possum_picture = &spr_tposs_walk_right};
}

void hero_falls_asleep(Actor& stage);
void hero_wakes(Actor& stage);

// The opening and the five worlds.
std::span<const Script> scripts();

} // namespace sorvane
