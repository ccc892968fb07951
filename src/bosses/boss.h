#pragma once

#include "core/roles/solidity.h"
#include "menus/dialog/speakers.h"
#include "menus/dialog/talker.h"

namespace sorvane {

class Remains;
struct RemainsDesign;

// The values in which the bosses' fights differ. Each boss keeps its own beside its rules.
struct BossTraits {
    int number;
    int health;
    int hard_health;
    const Speaker& speaker;
    std::string_view talk;             // the hero has the first turn
    std::string_view possum_talk = {}; // without one, the possum goes straight to the fight
    bool waits_out_landing = false;    // the talk waits until the hero has straightened up
    const Sound* voice = nullptr;      // its cry at a blow
    bool dies_quietly = false;         // no thud or cry at the last blow
};

// The course of every fight: the boss waits for the hero, talks, fights, and takes hits until it is beaten.
// A kind that overrides `run_timers` or `step` calls these too.
class Boss : public Hazard, public Talker {
public:
    static constexpr double flash_frames = 12;

    void on_create() override;
    void run_timers() override;
    void step() override;
    void continue_after_dialog() final { start_fight(); }

    int hits_left() const { return boss_health; }
    bool fighting() const { return go; }

protected:
    Boss(const BossTraits& row, const Sprite& sprite) : Hazard(sprite), traits(&row) {}

    // The hero has been in the arena for a moment; the talk comes next.
    virtual void on_hero_noticed() {}
    virtual void on_fight_start() {}
    // The two outcomes of `take_blow`. A defeated boss leaves its remains; it is then removed.
    virtual void on_blow_survived() {}
    virtual void on_defeat() {}

    // What every hit has: the sound, the flash, the lost health and, at the last, the end of the music and
    // of the buttons. False if the boss is still `hurt` or `invincible`, which the kind itself clears.
    bool take_hit();
    // The usual hit: `take_hit`, with a thud, a cry and a shake, and the boss's removal at the last.
    void take_blow();
    Remains& leave_remains(const RemainsDesign& design);

    int boss_health = 0;
    bool go = false; // the fight is on
    bool hurt = false;
    bool invincible = false;
    bool dead = false;

private:
    void watch_for_hero();
    void talk();
    void start_fight();
    void begin_fight();
    void end_fight();

    const BossTraits* traits;
    bool has_entered = false;
    bool ready_to_talk = false;
    Timer flash_timer;
    Timer notice_timer;
    Timer fight_timer;
};

} // namespace sorvane
