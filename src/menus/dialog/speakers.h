#pragma once

#include <cstdint>

#include "platform/graphics/sprite.h"

namespace sorvane {

// The sick child has no words, only cues.
enum class VoiceSet : std::uint8_t { tovrik, baby, roravu, boss, dolphin, sick_child };

// Somebody who talks through the dialog box. A speaker is a constant, and may be defined beside its kind.
struct Speaker {
    const Sprite& rest;
    const Sprite& speak;
    VoiceSet voice;
    const Sprite* blink = nullptr;
};

namespace speakers {

extern const Speaker tovrik;
extern const Speaker roravu;
extern const Speaker boss15; // also the friendly dolphin

// The child of that look; one that never talks gets the first child's portrait.
const Speaker& baby(int look);

} // namespace speakers
} // namespace sorvane
