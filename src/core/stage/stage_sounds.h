/*
 * Pairs a stage's ambience with its theme, held by reference, uncopied.
 */
#pragma once

#include "core/level_numbers.h"
#include "platform/audio/sound.h"

namespace sorvane {

struct StageSounds {
    const Sound& ambience;
    const Sound& theme;
};

StageSounds sounds_of(StageType stage_type);

} // namespace sorvane
