#pragma once

#include "bosses/older/hole_walker.h"

namespace sorvane {

// Revodezezad, the burger villain. He paces his yard, and never looks where he is going.
class Boss1 final : public HoleWalker {
public:
    static constexpr std::string_view name = "boss1";

    Boss1();

    static const Speaker speaker;

private:
    void on_defeat() override;
};

// What is left is flat and springy, and lies under the key.
class Boss1Dead final : public Actor {
public:
    static constexpr std::string_view name = "boss1_dead";

    explicit Boss1Dead(Side side = Side::right);

    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    Side facing;
    Timer settle_timer;
    Timer spring_timer;
};

} // namespace sorvane
