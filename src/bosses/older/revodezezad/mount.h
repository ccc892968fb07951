#pragma once

#include "bosses/older/revodezezad/footsteps.h"
#include "enemies/family/roravu.h"

namespace sorvane {

// The reformed villain as a mount. From the first bounce on, it is Roravu's ride in every way, looks
// included.
class Revodezezad final : public Steed {
public:
    static constexpr std::string_view name = "revodezezad";

    Revodezezad();

    void step() override;

private:
    void seat(Tovrik& rider) override;

    Footsteps footsteps;
};

} // namespace sorvane
