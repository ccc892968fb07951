#pragma once

#include "enemies/shots/shot.h"
#include "mechanics/roles.h"

namespace sorvane {

// Bounds along on whatever is under it, and bursts on whatever is ahead.
class HotdogSausage final : public Shot, public Throwable {
public:
    static constexpr std::string_view name = "hotdog_sausage";

    explicit HotdogSausage(Side way = Side::left);

    void step() override;

    Thrown thrown_as() const override { return Thrown::sausage; }

private:
    bool obstacle_ahead() const;
    void bounce();
};

// Rolls through everything but the terrain; there it thuds and drops out of the view.
class BigSausage final : public Shot {
public:
    static constexpr std::string_view name = "big_sausage";

    explicit BigSausage(Side way = Side::left, double speed = units(32));

    void on_create() override;
    void run_timers() override;
    void step() override;

    bool dead = false;

private:
    void thud();
    void drop();

    Timer drop_timer;
    Timer vanish_timer;
};

} // namespace sorvane
