#pragma once

#include <optional>

#include "core/roles/solidity.h"
#include "enemies/marks.h"
#include "mechanics/roles.h"

namespace sorvane {

// Wanders or waits until it spots the hero, then runs at him for good. It is the one enemy that can be lured
// to its death. charger.cpp holds what it decides, charger_motion.cpp how it meets the room.
class Charger : public Hazard, public Throwable {
public:
    struct Poses {
        SpritePair wander;
        SpritePair alert;
        SpritePair charge;
        SpritePair dead;
    };

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;
    void end_step() override { yield_to_friend(); }
    void on_remove() override { discard(exclamation); }

    bool wait = false;
    bool can_give_up = false;
    bool face_left = false;

    bool charging = false;
    bool stunned = false;
    bool slow_down = false; // skidding round
    bool dead = false;

protected:
    explicit Charger(const Poses& pictures) : Hazard(pictures.alert.left), poses(&pictures) {}

private:
    // charger.cpp
    Side pictured_side() const;
    bool hero_in_band(const Tovrik& tovrik, double sideways, double margin) const;
    void look_around();
    void spot(const Tovrik& tovrik);
    void show_charge(Side side);
    void take_aim();
    void lose_heart();
    void skid_toward(Side side);
    void drop_heart();
    void recover();
    void die();

    // charger_motion.cpp
    void sink();
    void wander();
    void speed_up();
    bool meet_floor();
    std::optional<Side> meet_obstacles();
    std::optional<Side> friend_beside() const;
    void hit_wall(Side side, bool on_ground);
    void yield_to_friend();

    const Poses* poses;
    double charge_speed = 0;
    Side going = Side::right; // as of its last look around or turn
    Side spotted_on = Side::left;
    std::optional<Side> blocked;       // by another sundae
    std::optional<double> quicksand_y; // where it touched quicksand since its last step
    bool in_quicksand = false;
    bool in_view = false; // as of its last look around
    bool knows_hero = false;
    bool bounce = false; // thrown back by a wall, and not yet down
    int give_up = 0;
    Ref<Exclamation> exclamation;
    Timer look_timer;
    Timer set_off_timer;
    Timer mark_timer;
    Timer aim_timer;
    Timer skid_timer;
    Timer heart_timer;
    Timer stun_timer;
};

class SickSundae final : public Charger {
public:
    static constexpr std::string_view name = "sick_sundae";

    SickSundae();

    bool spares_hero() const override { return dead; }
    Thrown thrown_as() const override { return Thrown::sundae; }
};

// Unlike a sundae she is deadly even when dead, and two of her kill each other.
class ChaseMaureen final : public Charger {
public:
    static constexpr std::string_view name = "chase_maureen";

    ChaseMaureen();

    Thrown thrown_as() const override { return Thrown::maureen; }
};

} // namespace sorvane
