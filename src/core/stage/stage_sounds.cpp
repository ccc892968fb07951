/*
 * Picks a stage's ambience and theme; any type without a case of its own gets the jungle's.
 */
#include "core/stage/stage_sounds.h"

#include "baked/sounds.h"

namespace sorvane {

StageSounds sounds_of(StageType stage_type) {
    switch (stage_type) {
    case StageType::desert: return {snd_desert_ambience, snd_desert_theme};
    case StageType::sewer: return {snd_sewer_ambience, snd_sewer_theme};
    case StageType::port: return {snd_port_ambience, snd_port_theme};
    case StageType::sea: return {snd_sea_ambience, snd_sea_theme};
    default: return {snd_jungle_ambience, snd_jungle_theme};
    }
}

} // namespace sorvane
