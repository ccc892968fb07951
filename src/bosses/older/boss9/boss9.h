#pragma once

#include <optional>

#include "bosses/boss.h"
#include "enemies/shots/chicken_leg.h"

namespace sorvane {

// Turns the bucket to face its own side, and stops his hop there.
class Boss9Turn final : public Marker {
public:
    explicit Boss9Turn(Side to) : name(to == Side::left ? "boss9_turn_left" : "boss9_turn_right"), way(to) {}

    std::string_view name;
    Side way;
};

// The raiding bucket. He hops from one turn marker to the other, now and then stops to throw his horns, and
// is bowled over by boulders. He keeps to his own floor line, whatever is there.
class Boss9 final : public Boss {
public:
    static constexpr std::string_view name = "boss9";

    Boss9();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;

private:
    void on_fight_start() override;

    void keep_to_floor_line();
    void land();
    void choose_move();
    void start_hop();
    void wind_up();
    void throw_legs();
    bool throwing() const { return throw_timer.armed() || rest_timer.armed(); }
    void turn_at(const Boss9Turn& marker);
    void take_boulder();

    Side facing = Side::left;
    double starting_y = 0;
    bool on_ground = true;
    std::optional<double> adjust_x; // where he slides to at his next landing
    Timer move_timer;
    Timer hop_timer;
    Timer throw_timer;
    Timer rest_timer;
    Timer turn_timer;
};

// One of his horns, thrown high to that side.
class BigChickenLeg final : public ChickenLeg {
public:
    static constexpr std::string_view name = "big_chicken_leg";

    explicit BigChickenLeg(Side way = Side::left);
};

} // namespace sorvane
