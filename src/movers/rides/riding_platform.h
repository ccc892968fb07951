#pragma once

#include "movers/rides/ride.h"

namespace sorvane {

// The raft and the two moving platforms.
class RidingPlatform final : public Ride<Platform> {
public:
    enum class Model : std::uint8_t { raft, lr_platform, ud_platform };

    explicit RidingPlatform(Model model);

    void on_create() override;
    void step() override;
    void on_hero_landing() override;

    std::string_view name;

private:
    bool feels_for_hero; // it starts when he is just above it, and not when he lands
};

} // namespace sorvane
