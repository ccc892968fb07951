#pragma once

#include <string_view>

namespace sorvane {

enum class SoundKind { effect, loop, ambience, theme, haptic };

// Baked as sounds/<name>.wav, or .ogg for ambiences and themes.
struct Sound {
    std::string_view name;
    SoundKind kind;
};

} // namespace sorvane
