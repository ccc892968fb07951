#include "platform/sdl/asset_folder.h"
#include "platform/sdl/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Its window is closed in its first frame, and its save takes five.
struct SlowSaver final : Playable {
    void step(const InputFrame&) override {
        SDL_Event close{.type = SDL_QUIT};
        if (++frames == 1) SDL_PushEvent(&close);
    }
    Picture draw() const override { return {.size = {960, 540}}; }
    bool save_pending() const override { return frames < 5; }

    int frames = 0;
};

TEST(Window, ClosingWaitsForAPendingSave) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SlowSaver game;
    Window("test", find_asset_folder()).run(game);
    EXPECT_EQ(game.frames, 5);
}

} // namespace
} // namespace sorvane
