#pragma once

#include "platform/graphics/picture.h"
#include "platform/input/input.h"
#include "platform/services/services.h"

#include <filesystem>
#include <memory>

namespace sorvane {

// What a window runs.
class Playable {
public:
    virtual ~Playable() = default;

    virtual void step(const InputFrame& input) = 0;
    virtual Picture draw() const = 0;
    // While this holds, quitting waits.
    virtual bool save_pending() const { return false; }
};

// The game's window, with its sound and controls. Failures are thrown as one-line std::runtime_errors.
class Window {
public:
    Window(const char* title, const std::filesystem::path& asset_folder);
    ~Window();

    // The window's audio, haptics and system, and silent forms of the rest. They last as long as the window.
    Services services();

    // Runs at 60 frames a second until the window is closed or its system is told to quit.
    void run(Playable& game);

private:
    class Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace sorvane
