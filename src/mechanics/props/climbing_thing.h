#pragma once

#include "core/roles/holds.h"

namespace sorvane {

// One tile of a bar to hang from. The ends of a row put on their brackets by themselves.
class ClimbingThing final : public ClimbingBar {
public:
    static constexpr std::string_view name = "climbing_thing";

    ClimbingThing();

    void tunables(Tunables& list) override { list.add("hide", hide); }
    void on_create() override;

private:
    bool has_friend(Side side) const;

    bool hide = false; // unseen, and still climbable
};

} // namespace sorvane
