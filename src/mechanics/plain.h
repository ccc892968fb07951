#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

struct PlainKind {
    std::string_view name;
    const Sprite& sprite;
    bool visible = true;
    // What a room may store on one, though it reads none of it.
    void (*ignored_tunables)(Tunables& list) = nullptr;
};

// A kind with no rules of its own: a picture, a wall or a deadly box, mostly kept by a mechanism.
template <class Role>
class Plain final : public Role {
public:
    explicit Plain(const PlainKind& kind)
        : Role(kind.sprite), name(kind.name), ignored_tunables_(kind.ignored_tunables) {
        this->visible = kind.visible;
    }

    void tunables(Tunables& list) override {
        if (ignored_tunables_) ignored_tunables_(list);
    }

    std::string_view name;

private:
    void (*ignored_tunables_)(Tunables& list);
};

using Ornament = Plain<Actor>;

} // namespace sorvane
