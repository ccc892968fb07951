#pragma once

#include "enemies/animals/stroller.h"
#include "mechanics/roles.h"

namespace sorvane {

// Runs from the hero for good, through anything. A drop of slime changes its looks.
class Mouse final : public Stroller, public Mutable {
public:
    static constexpr std::string_view name = "mouse";

    Mouse();

    void tunables(Tunables& list) override { list.add("no_fear", no_fear); }
    void on_create() override;
    void step() override;
    void contacts() override;

    void mutate() override { mutant = true; }

    bool no_fear = false;

private:
    void show_pose() override;
    void flee();

    bool mutant = false;
    bool splash = false; // it makes only one
};

} // namespace sorvane
