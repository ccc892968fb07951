#pragma once

#include "bosses/boss_button.h"
#include "core/roles/solidity.h"

namespace sorvane {

// Spikes that lie in a floor or a wall. Set off, they rattle, thrust and draw back.
class BossSpikes : public Hazard, public BossTrap {
public:
    void tunables(Tunables& list) override { list.add("button_number", button_number); }
    void on_create() override { origin = position(); }
    void run_timers() override;

    // Nothing happens while a thrust is under way.
    void thrust_spikes();

protected:
    struct Design {
        const Sprite& still;
        const Sprite& rattling;
        double warning; // frames from the rattle to the thrust
        Motion withdrawal;
        double frames_until_ready; // from the start of the withdrawal
    };

    explicit BossSpikes(const Design& row) : Hazard(row.still), design(&row) {}

    virtual void let_off_steam() = 0;
    // It must end in `withdraw_in`.
    virtual void thrust() = 0;
    void withdraw_in(double frames) { withdraw_timer.arm(frames); }

    int button_number = 0;
    Vec2 origin;

private:
    const Design* design;
    bool go = false;
    Timer thrust_timer;
    Timer withdraw_timer;
    Timer rest_timer;
};

// All of these answer every button of their arena.
class FloorSpikes final : public BossSpikes {
public:
    static constexpr std::string_view name = "boss4_spikes";

    FloorSpikes();

    void step() override;

    int boss_number() const override { return 4; }
    void set_off(int /*number*/) override { thrust_spikes(); }

private:
    static const Design in_floor;

    void let_off_steam() override;
    void thrust() override { rising = true; }

    bool rising = false;
};

// The first of a wall answers to its button for all of that wall.
class WallSpikes final : public BossSpikes {
public:
    explicit WallSpikes(Side side);

    int boss_number() const override { return 5; }
    void set_off(int number) override;

    std::string_view name;

private:
    static const Design in_left_wall;
    static const Design in_right_wall;

    void let_off_steam() override;
    void thrust() override;

    Side wall;
};

} // namespace sorvane
