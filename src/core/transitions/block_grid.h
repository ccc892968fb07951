#pragma once

#include "core/actor.h"

namespace sorvane {

// A grid of blocks over the view that change one after another, in a ripple around a point.
// What a block shows follows from its place and the grid's age, so the grid keeps nothing for each.
class BlockGrid final : public Actor {
public:
    static constexpr std::string_view name = "transition_blocks";

    enum class Change : std::uint8_t { cover, reveal };
    enum class Ripple : std::uint8_t { outward, inward };
    enum class Blocks : std::uint8_t { plain, spinning };

    struct Style {
        Change change;
        Ripple ripple;
        Blocks blocks;
    };

    // The centre is measured from the view's corner.
    BlockGrid(Style how, Vec2 around) : style(how), ripple_centre(around) {}

    void on_create() override;
    void run_timers() override;
    void draw(Canvas& canvas) const override;

private:
    struct Block {
        Vec2 cell;
        int age; // frames since it started; negative while it waits
    };

    template <class Visit>
    void for_each_block(Visit visit) const;
    Vec2 first_cell() const;
    bool covering() const { return style.change == Change::cover; }

    void draw_plain(Canvas& canvas, Block block) const;
    void draw_masks(Canvas& canvas, Vec2 corner) const;
    void draw_spinners(Canvas& canvas, Vec2 corner, bool front_rank) const;

    Style style;
    Vec2 ripple_centre;
    std::uint64_t looks_seed = 0;
    int age = 0;
    int length = 0; // the age at which the last block has finished
};

} // namespace sorvane
