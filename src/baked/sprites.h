#pragma once

#include "platform/graphics/sprite.h"

namespace sorvane {

// Every sprite of the game, in order of name. The build writes the table from assets/art.
std::span<const Sprite* const> all_sprites();

// For names that come from data; code includes the art file's header instead. Null when there is none.
const Sprite* find_sprite(std::string_view name);

} // namespace sorvane
