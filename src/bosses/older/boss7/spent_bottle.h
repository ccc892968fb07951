#pragma once

#include "core/roles/solidity.h"
#include "enemies/family/roravu.h"

namespace sorvane {

// The beaten mustard bottle: a soft pad that squirts at every bounce. Its origin is the middle of its base.
class Boss7Dead final : public Actor, public Barrier {
public:
    static constexpr std::string_view name = "boss7_dead";

    explicit Boss7Dead(Side way = Side::left);

    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    Side facing;
    Squash squash;
    Timer settle_timer;
};

// The foreman, thrown from his seat. He bounces for a while, and ends up lying on the bottle.
class Boss7Gibs final : public Actor {
public:
    static constexpr std::string_view name = "boss7_gibs";

    Boss7Gibs();

    void on_create() override;
    void run_timers() override { due(tumble_timer); }
    void step() override;

    void bounce_foreman();

private:
    void lie_still();

    double start_y = 0;
    bool lying = false;
    double spin = turning(300);
    Timer tumble_timer;
};

} // namespace sorvane
