#pragma once

#include "platform/geometry.h"

#include <string_view>

namespace sorvane {

enum class OperatingSystem { windows, ios, android, xbox_one, ps4, ps5, switch_console, other };

class System {
public:
    virtual ~System() = default;

    // Every desktop counts as a Windows PC, so that keyboard players get keyboard prompts.
    virtual OperatingSystem operating_system() const { return OperatingSystem::windows; }
    virtual Vec2 display_size() const { return {1920, 1080}; }
    // Whether the system is holding the game.
    virtual bool paused() const { return false; }
    virtual void quit() {}
    virtual void debug_log(std::string_view /*line*/) {}
};

} // namespace sorvane
