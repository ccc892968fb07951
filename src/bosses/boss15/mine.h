#pragma once

#include "movers/floaters/floater.h"

namespace sorvane {

// Hangs or rises like a balloon, and explodes at the hero's touch or under a ceiling.
class Boss15Mine final : public Riser {
public:
    static constexpr std::string_view name = "boss15_mine";

    Boss15Mine();

    void step() override;
    void contacts() override;

private:
    bool light_fuse();
    void pop() override;
};

} // namespace sorvane
