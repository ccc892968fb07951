#pragma once

#include "bosses/boss.h"
#include "bosses/boss14/chain.h"
#include "core/effects/snorer.h"

namespace sorvane {

// Party Time: the head of a chain of cakes that heaves up and down and turns end for end. Barrels hurt it.
class Boss14 final : public Boss {
public:
    static constexpr std::string_view name = "boss14";

    Boss14();

    void tunables(Tunables& list) override;
    std::string fault(const KindRegistry& /*kinds*/) const override { return path.route.fault(); }
    void on_create() override;
    void run_timers() override;
    void contacts() override;
    void end_step() override;
    void on_remove() override { chain.break_up(*this); }

    void take_crate_hit(Actor& barrel);
    // From the other side than the last.
    void order_barrel();

private:
    void on_hero_noticed() override;
    void on_fight_start() override;
    void on_blow_survived() override;
    void on_defeat() override;

    void doze();
    void turn_about();
    void show_mood();
    bool out_of_barrels();

    PathMover path; // what every link of the chain starts from
    Chain chain;
    bool left = true;
    int length = 6;
    bool crate_left = false;
    Snorer snorer;
    Timer sleep_timer;
    Timer turn_timer;
    Timer recovery_timer;
};

class Boss14Body final : public Hazard {
public:
    static constexpr std::string_view name = "boss14_body";

    struct Flavour {
        const Sprite& whole;
        const Sprite& hurt;
        const Sprite& crumbs;
    };

    // The first behind the head is 1.
    explicit Boss14Body(int place_in_chain = 1);

    void tunables(Tunables& list) override;
    void contacts() override;

    void show_mood(bool hurt) { show(hurt ? flavour().hurt : flavour().whole); }
    void explode_segment();

private:
    const Flavour& flavour() const;

    int place;
};

} // namespace sorvane
