#pragma once

#include "enemies/walkers/walker.h"

namespace sorvane {

// A slow walker that stops every few seconds, winds up and fires.
class Thrower : public Walker {
public:
    struct Poses {
        SpritePair walk;
        SpritePair charge;
        SpritePair shoot; // the stop ends with this animation
    };

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;
    void step() override;

    double cannonball_speed = 20; // in speed units

protected:
    explicit Thrower(const Poses& pictures) : Walker(pictures.walk), poses(&pictures) {}

    // Seconds from one stop to the next.
    virtual double frequency() const = 0;
    virtual void fire() = 0;

private:
    void stop_to_charge();
    void wind_up();

    const Poses* poses;
    bool shoot = false;
    Timer stop_timer;
    Timer charge_timer;
    Timer fire_timer;
};

// Lobs a chicken leg to either side.
class BadBucket final : public Thrower {
public:
    static constexpr std::string_view name = "bad_bucket";

    BadBucket();

private:
    bool hurried() const { return game().hard_mode && !in_room("Level49"); }
    double pace() const override { return 0.5 * (hurried() ? 1.5 : 1); }
    double frequency() const override { return hurried() ? 3 : 4; }
    void fire() override;
};

// Squirts one ball straight ahead.
class MustyMustard final : public Thrower {
public:
    static constexpr std::string_view name = "musty_mustard";

    MustyMustard();

    void step() override;

private:
    double pace() const override { return 0.3 * (game().hard_mode ? 1.5 : 1); }
    double frequency() const override { return game().hard_mode ? 2 : 4; }
    void fire() override;
    void show_turn() override;
};

} // namespace sorvane
