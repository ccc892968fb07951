#pragma once

#include "core/actor.h"

namespace sorvane {

// An unseen point for a flyer to move about and steer by.
class SwoopTweener final : public Actor {
public:
    static constexpr std::string_view name = "swoop_tweener";
    static constexpr double distance = 200;
};

} // namespace sorvane
