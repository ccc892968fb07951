#pragma once

#include "mechanics/props/wisp.h"

namespace sorvane {

// The surprise mark. Whoever puts it up takes it down.
class Exclamation final : public Actor {
public:
    static constexpr std::string_view name = "exclamation";

    // It leans toward what caused the surprise.
    explicit Exclamation(Side leaning = Side::right);

    static Exclamation& over(Actor& owner, double height, int at_depth, Side leaning);
};

// A letter that drifts up from a sleeper.
class SnoozeZ final : public Wisp {
public:
    static constexpr std::string_view name = "snooze_z";

    SnoozeZ();
};

// A letter in close-up. Its later frames are bigger letters.
class BigSnoozeZ final : public Wisp {
public:
    static constexpr std::string_view name = "big_snooze_z";

    BigSnoozeZ();
};

} // namespace sorvane
