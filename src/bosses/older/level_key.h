#pragma once

#include "mechanics/switches/key.h"

namespace sorvane {

// The level's key, made in the middle of a beaten boss. It starts to bob after a moment.
inline LockKey& leave_level_key(Actor& body) {
    auto& key = body.create<LockKey>(body.centre() - LockKey::half_size);
    key.hover_in(39);
    return key;
}

// The same, thrown up to where only a bounce off the body reaches it.
inline void raise_level_key(Actor& body) {
    LockKey& key = leave_level_key(body);
    key.tween(Property::y, key.y - 128, {36, Ease::out_back});
}

} // namespace sorvane
