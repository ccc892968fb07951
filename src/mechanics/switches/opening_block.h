#pragma once

#include "mechanics/plain.h"

namespace sorvane {

extern const PlainKind block_turn;

// A wall that a key or a button of the same number takes away.
class OpeningBlock : public Wall {
public:
    void run_timers() override;

    // A second opener changes nothing, not even the delay.
    void open_block(double go_delay);
    // Makes it whole again. Steps of an opening that are already due still happen.
    void close_block();

    int link_number = 0;
    bool boss_hole_sensor = false; // the left end of a hole that a boss falls through while it is open

protected:
    using Wall::Wall;

    // In that room an opened block stays as a hole, which can be closed again.
    virtual std::string_view keeping_room() const = 0;

    double extra_delay = 0;

private:
    void start_turning();
    void finish_opening();
    bool is_part_of_boss_hole() const;

    bool go = false;
    Ref<Ornament> turn_block;
    Timer turn_timer;
    Timer shake_timer;
    Timer turned_timer;
    Timer gone_timer;
    Timer whole_timer;
};

class LockedBlock final : public OpeningBlock {
public:
    static constexpr std::string_view name = "locked_block";

    LockedBlock();

    void tunables(Tunables& list) override;

private:
    std::string_view keeping_room() const override { return "Level30"; }
};

class ButtonBlock final : public OpeningBlock {
public:
    static constexpr std::string_view name = "button_block";

    ButtonBlock();

    void tunables(Tunables& list) override;

private:
    std::string_view keeping_room() const override { return "nolevel"; }
};

// Opens the blocks of a number one after another, in instance order. Tells how many there were.
template <class Block>
int open_in_wave(Actor& opener, int number) {
    constexpr double first_delay = 0.4;
    constexpr double delay_between = 0.2;
    int opened = 0;
    for (Block& block : opener.all<Block>()) {
        if (block.link_number == number) block.open_block(first_delay + delay_between * opened++);
    }
    return opened;
}

} // namespace sorvane
