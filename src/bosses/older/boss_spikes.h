#pragma once

#include "bosses/boss_button.h"
#include "bosses/ram.h"
#include "core/roles/solidity.h"

namespace sorvane {

// Spikes that lie in a floor or a wall. Set off, they rattle, thrust and draw back.
class BossSpikes : public Hazard, public BossTrap {
public:
    void tunables(Tunables& list) override { list.add("button_number", button_number); }
    void run_timers() override;

    // Nothing happens while a thrust is under way.
    void thrust_spikes();

protected:
    struct Design {
        const Sprite& still;
        const Sprite& rattling;
        double warning; // frames from the rattle to the thrust
    };

    explicit BossSpikes(const Design& row) : Hazard(row.still), design(&row) {}

    virtual void let_off_steam() = 0;
    virtual void thrust() = 0;
    // From the thrust until they are back.
    virtual bool thrusting() const = 0;

    int button_number = 0;

private:
    const Design* design;
    Timer thrust_timer;
};

// All of these answer every button of their arena.
class FloorSpikes final : public BossSpikes {
public:
    static constexpr std::string_view name = "boss4_spikes";

    FloorSpikes();

    void on_create() override { ram.set_down(*this); }
    void run_timers() override;
    void step() override;

    int boss_number() const override { return 4; }
    void set_off(int /*number*/) override { thrust_spikes(); }

private:
    static const Design in_floor;

    void let_off_steam() override;
    void thrust() override { ram.launch(); }
    bool thrusting() const override { return !ram.at_rest(); }

    Ram ram;
};

// The first of a wall answers to its button for all of that wall.
class WallSpikes final : public BossSpikes {
public:
    explicit WallSpikes(Side side);

    void run_timers() override;

    int boss_number() const override { return 5; }
    void set_off(int number) override;

    std::string_view name;

private:
    static const Design in_left_wall;
    static const Design in_right_wall;

    void let_off_steam() override;
    void thrust() override;
    bool thrusting() const override { return busy_timer.armed(); }

    Side wall;
    Timer busy_timer;
};

} // namespace sorvane
