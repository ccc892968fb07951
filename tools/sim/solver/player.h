#pragma once

#include "platform/world/random.h"
#include "sim/solver/move.h"

namespace sorvane {
class Tovrik;
}

namespace sorvane::sim {

// Plays one short try by chance and habit. Each try has a temper of its own: hasty or idle, jumpy or
// flat-footed.
class Player {
public:
    Player(Random& chance, Move last);

    // `slope` is the way along x that leads on, if known.
    Move choose(const Tovrik& hero, int slope);

    // It is waiting on purpose, so the try should not be given up for finding nothing new.
    bool waiting() const { return wait_left_ > 0; }

private:
    bool happens(double likelihood) { return chance_.real(0, 1) < likelihood; }
    double one_of(std::initializer_list<double> likelihoods);
    std::int8_t choose_way(const Tovrik& hero, int slope);
    bool choose_jump(const Tovrik& hero, int way);

    Random& chance_;
    Move last_;
    double heeds_slope_;
    double turns_;
    double jumps_;
    double jumps_again_;
    double stays_aboard_;
    int wait_left_ = 0;
    bool started_ = false;
};

} // namespace sorvane::sim
