#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// An enemy that gets about by hopping along the row it was placed on.
class Hopper : public Hazard {
public:
    void on_create() override;

    Side facing = Side::right;
    bool on_ground = true;

protected:
    using Hazard::Hazard;

    static constexpr double stride = units(11.6); // the sideways speed of a hop

    // Landing by height alone needs no floor.
    void rest_on_row();
    void keep_above_row();
    // Falls while it is off its row; more gently in the Sea.
    void fall_to_row(double limit);
    // Takes this step's `ground_check`, and tells whether it has just come down. It then stands still.
    bool lands(bool ready = true);

    // Feels for a ledge below its row and a wall above it, however high it is.
    bool row_ends(double ledge_x, double wall_x, int below, int above) const;
    // A hop that turns in flight comes straight down.
    void turn_at_row_end(int below, int above);

    double start_y = 0;
    bool ground_check = true;

private:
    int start_bbox_bottom = 0;
};

} // namespace sorvane
