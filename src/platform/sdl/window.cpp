/*
 * Runs the game loop over display, mixer and controls, which one Parts object owns and Window
 * forwards to. Each pass sleeps until the next frame, takes events, steps the game as often as the
 * clock says is due, then draws at most once. Quitting only sets a flag; run then waits a while
 * for a pending save before it returns.
 */
#include "platform/sdl/window.h"

#include "platform/sdl/controls.h"
#include "platform/sdl/display.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/mixer.h"

#include <thread>

namespace sorvane {
namespace {

using Clock = std::chrono::steady_clock;

// A disk that never answers must not keep the window open for good.
constexpr int most_frames_waiting_for_save = 300;

} // namespace

class Window::Parts final : public System {
public:
    Parts(const char* title, const std::filesystem::path& asset_folder)
        : display_(title, asset_folder), mixer_(asset_folder / "sounds") {}

    Vec2 display_size() const override { return display_.desktop_size(); }
    bool paused() const override { return display_.minimised(); }
    void quit() override { quitting_ = true; }
    void debug_log(std::string_view line) override {
        // The view may lack a closing null, so it is copied. The %s keeps percent signs in it from
        // being read as a format.
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", std::string(line).c_str());
    }

    Services services() {
        Services services = Services::silent();
        services.audio = &mixer_;
        services.haptics = &controls_.pads();
        services.system = this;
        return services;
    }

    void run(Playable& game) {
        FrameClock clock(Clock::now());
        while (!quitting_) {
            std::this_thread::sleep_until(clock.next_frame());
            take_events();
            // After a hitch with three frames due, the game steps three times and is drawn once. A
            // step that quits drops the rest.
            for (int due = clock.take_due_frames(Clock::now()); due > 0 && !quitting_; --due) {
                game.step(controls_.next_frame(display_.view_size(), display_.window_size()));
            }
            mixer_.end_frame();
            if (!display_.minimised()) display_.show(game.draw());
        }
        finish_saving(game);
    }

private:
    void take_events() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) quit();
            controls_.handle(event, display_.window_size());
        }
    }

    static void finish_saving(Playable& game) {
        // The game is stepped with empty input meanwhile; 300 frames at 60 a second make about
        // five seconds.
        for (int frame = 0; frame < most_frames_waiting_for_save && game.save_pending(); ++frame) {
            game.step({});
            std::this_thread::sleep_for(FrameClock::period);
        }
    }

    sdl::Display display_;
    sdl::Mixer mixer_;
    sdl::Controls controls_;
    bool quitting_ = false;
};

Window::Window(const char* title, const std::filesystem::path& asset_folder)
    : parts_(std::make_unique<Parts>(title, asset_folder)) {}

Window::~Window() {
    // The parts would otherwise be destroyed only after this body, when SDL has already shut down.
    parts_.reset();
    SDL_Quit();
}

Services Window::services() {
    return parts_->services();
}

void Window::run(Playable& game) {
    parts_->run(game);
}

} // namespace sorvane
