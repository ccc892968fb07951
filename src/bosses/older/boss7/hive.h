#pragma once

#include "bosses/boss_button.h"

// What lives in the foreman's meadow.
namespace sorvane {

// The hives hang from it, and face its trunk.
class MeadowTree final : public Actor {
public:
    static constexpr std::string_view name = "meadow_tree";

    MeadowTree();
};

// A button lets it down into the line of fire for a while. A shot that strikes it rouses three bees.
class Boss7Hive final : public Actor, public BossTrap {
public:
    static constexpr std::string_view name = "boss7_hive";

    Boss7Hive();

    void on_create() override;
    void run_timers() override;
    void contacts() override;
    void draw(Canvas& canvas) const override;

    int boss_number() const override;
    void set_off(int /*button_number*/) override { lower_hive(); }

private:
    void lower_hive();
    void release_bees();

    double start_y = 0;
    Side facing = Side::right;
    Timer lowered_timer; // until it is back up
    Timer flash_timer;
    Timer hit_timer;
};

// Hangs by the hive for a moment, then makes for the boss.
class Boss7Bee final : public Actor {
public:
    static constexpr std::string_view name = "boss7_bee";

    explicit Boss7Bee(Side facing = Side::right);

    void on_create() override;
    void run_timers() override { due(gathering_timer); }
    void step() override;

private:
    Timer gathering_timer;
};

} // namespace sorvane
