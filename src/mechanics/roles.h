#pragma once

#include <cstdint>

namespace sorvane {

// The parts that kinds of later folders play for the mechanisms.

// The pads throw each of these in its own way, or not at all.
enum class Thrown : std::uint8_t {
    sundae,
    maureen,
    sausage,
    boulder,
    huge_crate,
    huge_fake_crate,
    cutscene_tovrik,
    cutscene_baby,
};

// An actor whose speeds a spring, a mushroom or a flipper overwrites.
class Throwable {
public:
    virtual ~Throwable() = default;
    virtual Thrown thrown_as() const = 0;
};

// The rising water that `floater` crates ride.
class WaterSurface {
public:
    virtual ~WaterSurface() = default;
    virtual double surface_y() const = 0;
};

// The boss's soup, which floating crates keep to.
class Soup {
public:
    virtual ~Soup() = default;
    virtual double surface_y() const = 0;
};

// Driven by the timer buttons whose number is its channel.
class BalloonLauncher {
public:
    virtual ~BalloonLauncher() = default;
    virtual int channel() const = 0;
    virtual void shoot_balloon() = 0;
};

// Changed by a drop of slime.
class Mutable {
public:
    virtual ~Mutable() = default;
    virtual void mutate() = 0;
};

// Told when the hero takes the key that opens the floor under the boss of Level30.
class FightKeyListener {
public:
    virtual ~FightKeyListener() = default;
    virtual void on_fight_key_taken() = 0;
};

} // namespace sorvane
