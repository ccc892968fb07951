#pragma once

#include "bosses/older/revodezezad/footsteps.h"

namespace sorvane {

// Revodezezad out for a walk, with a thud for every footfall.
class Strider : public Actor {
protected:
    Strider();

    void sound_footfalls(double gain);

private:
    Footsteps footsteps;
};

class CutsceneRevodezezad final : public Strider {
public:
    static constexpr std::string_view name = "cutscene_revodezezad";

    void step() override;
};

// Uncovers the studio's logo as he passes.
class IntroRevodezezad final : public Strider {
public:
    static constexpr std::string_view name = "intro_revodezezad";

    void on_create() override { hspeed = units(30); }
    void step() override;
};

} // namespace sorvane
