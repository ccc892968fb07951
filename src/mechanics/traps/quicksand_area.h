#pragma once

#include "core/roles/holds.h"
#include "mechanics/plain.h"

namespace sorvane {

extern const PlainKind quicksand_area_hurt;

// Everything sinks in it by its own rules. A deadly strip lies a little way under its surface.
class QuicksandArea final : public Quicksand {
public:
    static constexpr std::string_view name = "quicksand_area";

    QuicksandArea();

    bool stretches() const override { return true; }
    void on_create() override;
    void draw(Canvas& canvas) const override;
};

} // namespace sorvane
