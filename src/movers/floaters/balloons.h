#pragma once

#include "core/effects/hover.h"
#include "mechanics/roles.h"
#include "movers/floaters/floater.h"

namespace sorvane {

// A bounce pad in the air. It grows back where it popped.
class Balloon final : public Floater {
public:
    static constexpr std::string_view name = "balloon";

    Balloon();

    void on_create() override;
    void run_timers() override;
    void contacts() override;

private:
    void vanish() override;

    Hover hover{8};
    Timer regrow_timer;
};

// A riser that a room may tell how to bob, though it never bobs.
class BalloonRiser : public Riser {
public:
    void tunables(Tunables& list) override;

protected:
    using Riser::Riser;
};

// What a hatch shoots. Unlike the others it bounces the hero while it is still swelling, and no higher when
// he rides.
class HatchBalloon final : public BalloonRiser {
public:
    static constexpr std::string_view name = "hatch_balloon";

    HatchBalloon();

    void on_create() override;
    void step() override;
    void contacts() override;

private:
    void bump();
};

// The rising heart balloon of the sea's vents and of two bosses.
class Boss8Heart final : public Riser, public FightKeyListener {
public:
    static constexpr std::string_view name = "boss8_heart";

    Boss8Heart();

    void step() override;
    void contacts() override;

    void on_fight_key_taken() override { pop(); }
};

// The hero climbs into it, and then carries a bubble of his own.
class BigBubble final : public BalloonRiser {
public:
    static constexpr std::string_view name = "big_bubble";

    BigBubble();

    void step() override;
    void contacts() override;
};

} // namespace sorvane
