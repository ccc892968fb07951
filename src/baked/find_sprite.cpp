/*
 * Finds a sprite by binary search, so the table must stay in the order of `Sprite::name`.
 */
#include "baked/sprites.h"

#include <algorithm>

namespace sorvane {

const Sprite* find_sprite(std::string_view name) {
    const auto sprites = all_sprites();
    const auto found = std::ranges::lower_bound(sprites, name, {}, &Sprite::name);
    return found != sprites.end() && (*found)->name == name ? *found : nullptr;
}

} // namespace sorvane
