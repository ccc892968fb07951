#pragma once

#include "core/actor.h"

namespace sorvane {

// A black panel with a scalloped edge that slides across the view. Its x is how far it has slid.
class Wipe final : public Actor {
public:
    static constexpr std::string_view name = "wipe";

    // "In" and "out" are said of the room: wiping in uncovers it, starting from that side.
    enum class Way : std::uint8_t { in_from_right, in_from_left, out_from_right, out_from_left };

    explicit Wipe(Way which) : way(which) {}

    void on_create() override;
    void run_timers() override;
    void draw(Canvas& canvas) const override;

private:
    bool from_right() const { return way == Way::in_from_right || way == Way::out_from_right; }
    bool panel_right_of_edge() const { return way == Way::in_from_left || way == Way::out_from_right; }

    Way way;
    Timer slide_timer;
    Timer end_timer;
};

} // namespace sorvane
