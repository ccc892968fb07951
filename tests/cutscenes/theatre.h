#pragma once

#include <gmock/gmock.h>

#include "baked/sounds.h"
#include "cutscenes/director/staging.h"
#include "support/scene.h"

namespace sorvane {

inline std::string room_after(std::string_view scene) {
    const std::string_view next = staging_of(scene).next_room;
    return std::string(next.empty() ? "Test" : next);
}

// One of the game's own rooms, watched from its first frame. A bare hall stands in for the room that follows.
struct Theatre : Scene {
    explicit Theatre(std::string_view room_name, double view_width = 960,
                     const std::function<void(GameState&)>& set_up = {})
        : Scene(hall(), room_after(room_name)) {
        start();
        game().screen_width = view_width;
        world().set_view_size({view_width, game().screen_height});
        if (set_up) set_up(game());
        world().enter(room_name);
    }

    std::string_view room() { return world().room_name(); }
    int frame() { return world().room_frame(); }
    int plays(const Sound& sound) const { return stand_ins.audio.plays(sound); }

    void run_to(int room_frame) { run(room_frame - frame()); }
    bool wait_for(const std::function<bool()>& done) { return run_until(done, {}, 6000).has_value(); }

    // The frames that the room lasts from now on.
    std::optional<int> run_out() {
        const std::string_view watched = room();
        return run_until([&] { return room() != watched; }, {}, 6000);
    }
};

} // namespace sorvane
