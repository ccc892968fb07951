#pragma once

#include <gmock/gmock.h>

#include "sim/playback.h"
#include "support/scene.h"

namespace sorvane {

// A scene that is played in the words of an inputs file, with ";" between the lines.
// Its hall stands in for one level, and every other room is the game's own.
struct MenuScene {
    explicit MenuScene(OperatingSystem platform = OperatingSystem::windows, std::string level = "Level12")
        : scene(Scene::hall(), std::move(level)) {
        scene.stand_ins.system.kind = platform;
    }

    void enter(std::string_view room_name) { scene.world().enter(room_name); }

    void play(std::string inputs) {
        std::ranges::replace(inputs, ';', '\n');
        sim::Playback playback(sim::parse_inputs(inputs), scene.stand_ins);
        while (!playback.finished()) scene.world().step(playback.next());
    }

    std::string_view room() { return scene.world().room_name(); }
    GameState& game() { return scene.game(); }
    AudioStandIn& audio() { return scene.stand_ins.audio; }

    Scene scene;
};

} // namespace sorvane
