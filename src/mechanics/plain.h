#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

struct PlainKind {
    std::string_view name;
    const Sprite& sprite;
    bool visible = true;
};

// A kind with no rules of its own: a picture, a wall or a deadly box, mostly kept by a mechanism.
template <class Role>
class Plain final : public Role {
public:
    explicit Plain(const PlainKind& kind) : Role(kind.sprite), name(kind.name) {
        this->visible = kind.visible;
    }

    std::string_view name;
};

using Ornament = Plain<Actor>;

} // namespace sorvane
