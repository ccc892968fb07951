#pragma once

#include "mechanics/boulders/boulder.h"
#include "mechanics/generator.h"

namespace sorvane {

// Drops a boulder at once and then every few seconds; or, `on_trigger`, throws one up whenever it is told.
class BoulderGenerator final : public Generator {
public:
    static constexpr std::string_view name = "boulder_generator";

    BoulderGenerator();

    void tunables(Tunables& list) override;
    void on_create() override;

    void spawn_boulder();

private:
    void spawn() override { spawn_boulder(); }

    bool on_trigger = false;
    BoulderRoll roll{.ground_speed = 25};
};

} // namespace sorvane
