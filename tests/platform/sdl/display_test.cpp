#include "platform/graphics/canvas.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/display.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sorvane::sdl {
namespace {

// What a player's surroundings tell SDL: the variables it reads, and the hints that stand for them, put back
// as they were afterwards. SDL's driver that draws unseen keeps each frame that it shows here.
class DisplayTest : public testing::Test {
protected:
    DisplayTest() {
        std::filesystem::current_path(frames_.path);
        set("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1");
    }
    ~DisplayTest() override {
        std::filesystem::current_path(kept_folder_);
        for (const auto& [name, value] : kept_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        SDL_ResetHints();
    }

    void set(const std::string& name, const char* value) {
        if (!kept_.contains(name)) {
            const char* const before = std::getenv(name.c_str());
            kept_[name] = before ? std::optional<std::string>(before) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

    // Nothing says where a display is, and no driver is asked for.
    void without_display() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) set(name, nullptr);
        SDL_ResetHints();
    }

    // A blue square with a red one in its top-left quarter.
    static Picture squares() {
        Canvas canvas({960, 540});
        canvas.rectangle({0, 0}, {960, 540}, {0, 0, 255});
        canvas.rectangle({0, 0}, {480, 270}, {255, 0, 0});
        return canvas.finish();
    }

    // What the display shows of the picture, as the driver that keeps its frames saw it.
    Surface shown(Display& display, const Picture& picture) const {
        for (const auto& each : std::filesystem::directory_iterator(frames_.path))
            std::filesystem::remove(each.path());
        display.show(picture);
        const std::filesystem::directory_iterator frames(frames_.path);
        if (frames == end(frames)) return nullptr;
        const Surface saved(SDL_LoadBMP(frames->path().c_str()));
        return Surface(saved ? SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_RGB888, 0) : nullptr);
    }

    // As 0xRRGGBB.
    static Uint32 pixel_at(const SDL_Surface* pixels, int x, int y) {
        Uint8 red = 0;
        Uint8 green = 0;
        Uint8 blue = 0;
        SDL_GetRGB(static_cast<const Uint32*>(pixels->pixels)[y * pixels->pitch / 4 + x], pixels->format,
                   &red, &green, &blue);
        return static_cast<Uint32>(red << 16 | green << 8 | blue);
    }

private:
    const std::filesystem::path kept_folder_ = std::filesystem::current_path();
    const TemporaryFolder frames_;
    std::map<std::string, std::optional<std::string>> kept_;
};

// Over ssh, say: the game would otherwise play on unseen, with nobody able to close it.
TEST_F(DisplayTest, SaysSoWhereNoDisplayCanShowTheGame) {
    without_display();
    {
        const Subsystem video(SDL_INIT_VIDEO);
        if (!video.running() || std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen")
            GTEST_SKIP() << "SDL falls back on no driver that draws unseen here";
    }
    EXPECT_THAT([] { Display("test", find_asset_folder()); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("there is no display to show the game on")));
}

// Under the off-screen driver the GL library keeps what it allocated past its unloading, where the leak
// checker can no longer tell whose it was.
#ifdef __SANITIZE_ADDRESS__
constexpr std::array unseen_drivers{"dummy"};
#else
constexpr std::array unseen_drivers{"offscreen", "dummy"};
#endif

// As tests and measurements do.
TEST_F(DisplayTest, ADriverThatDrawsUnseenServesWhenAskedForByName) {
    for (const char* driver : unseen_drivers) {
        SCOPED_TRACE(driver);
        without_display();
        set("SDL_VIDEODRIVER", driver);
        Display display("test", find_asset_folder());
        display.show(squares());
        const SDL_Surface* const pixels = SDL_GetWindowSurface(display.window());
        EXPECT_EQ(pixel_at(pixels, 100, 100), 0xff0000U);
        EXPECT_EQ(pixel_at(pixels, 900, 500), 0x0000ffU);
    }
}

// Where there is no GPU, whatever renderer is asked for, the software renderer is made on the window's own
// pixels, and no renderer on the window itself, which may not share them.
TEST_F(DisplayTest, WithoutAGpuTheWindowsOwnPixelsAreDrawnOn) {
    for (const char* renderer : {static_cast<const char*>(nullptr), "software", "opengl"}) {
        SCOPED_TRACE(renderer ? renderer : "none asked for");
        without_display();
        set("SDL_VIDEODRIVER", "dummy"); // which never offers a GPU
        set("SDL_RENDER_DRIVER", renderer);
        Display display("test", find_asset_folder());
        const Surface frame = shown(display, squares());
        EXPECT_EQ(SDL_GetRenderer(display.window()), nullptr);
        ASSERT_TRUE(frame);
        EXPECT_EQ(pixel_at(frame.get(), 100, 100), 0xff0000U);
        EXPECT_EQ(pixel_at(frame.get(), 900, 500), 0x0000ffU);
    }
}

// A window's pixels go with its old size, and so does what was made on them.
TEST_F(DisplayTest, AResizedWindowIsDrawnOnItsNewPixels) {
    without_display();
    set("SDL_VIDEODRIVER", "dummy");
    Display display("test", find_asset_folder());
    display.show(squares());
    for (const SDL_Point size : {SDL_Point{1920, 1080}, SDL_Point{1000, 700}, SDL_Point{960, 540}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        SDL_SetWindowSize(display.window(), size.x, size.y);
        const Surface frame = shown(display, squares());
        ASSERT_TRUE(frame);
        ASSERT_EQ(frame->w, size.x);
        ASSERT_EQ(frame->h, size.y);
        EXPECT_EQ(pixel_at(frame.get(), size.x / 2 - 60, size.y / 2 - 60), 0xff0000U);
        EXPECT_EQ(pixel_at(frame.get(), size.x / 2 + 60, size.y / 2 + 60), 0x0000ffU);
    }
    // There and back between two frames, the pixels are gone all the same, which shows only when the frame
    // after fails to be shown: the one after that is shown again.
    SDL_SetWindowSize(display.window(), 1920, 1080);
    SDL_SetWindowSize(display.window(), 960, 540);
    display.show(squares());
    EXPECT_TRUE(shown(display, squares()));
}

} // namespace
} // namespace sorvane::sdl
