#pragma once

#include <span>

#include "core/actor.h"

namespace sorvane {

// A picture that dresses a room and does nothing. The kind is named after it: `spr_prop_fern` is `prop_fern`.
class Prop final : public Actor {
public:
    explicit Prop(const Sprite& picture);

    void tunables(Tunables& list) override { list.add("flipped", flipped); }
    void on_create() override;

    std::string_view name;

private:
    bool flipped = false;
};

std::span<const Sprite* const> prop_pictures();

} // namespace sorvane
