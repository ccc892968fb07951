#pragma once

#include <span>

#include "core/actor.h"

namespace sorvane {

// Pecks now and then, and flies off for good when the hero comes near.
class Bird final : public Actor {
public:
    struct Species {
        std::string_view name;
        SpritePair peck;
        SpritePair flight;
        const Sound& call;
        double peck_speed;
        double scare_distance;
    };

    static std::span<const Species> every_species();

    explicit Bird(const Species& kind) : Actor(kind.peck.left), name(kind.name), species(&kind) {}

    void on_create() override;
    void run_timers() override;
    void step() override;

    std::string_view name;

private:
    void take_wing();

    const Species* species;
    bool fly = false;
    Timer peck_timer;
};

} // namespace sorvane
