#pragma once

#include <cstdint>

namespace sorvane {

// A seeded random stream that gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    // Both ends included, given in either order.
    int integer(int a, int b);
    double real(double a, double b);
    bool one_in(int chances) { return integer(1, chances) == 1; }

    std::uint64_t state() const { return state_; }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace sorvane
