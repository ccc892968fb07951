/*
 * Turns a layer name from a room file into its depth by an exact, case-sensitive search of a fixed
 * table; a name outside the table, terrain and backdrops included, gives nullopt.
 */
#include "platform/world/layers.h"

#include <utility>

namespace sorvane::layer {

std::optional<int> depth_of(std::string_view name) {
    constexpr std::pair<std::string_view, int> named[] = {
        {"Text", text},
        {"CameraBounds", camera_bounds},
        {"FrontTop", front_top},
        {"FrontInstances", front_instances},
        {"Instances", instances},
        {"Instances2", instances2},
        {"BackInstances", back_instances},
        {"Props", props},
        {"EndingBG", ending_bg},
    };
    for (const auto& [layer_name, depth] : named) {
        if (layer_name == name) return depth;
    }
    return std::nullopt;
}

} // namespace sorvane::layer
