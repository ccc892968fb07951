#pragma once

#include "core/effects/hover.h"
#include "core/roles/holds.h"
#include "enemies/family/lines.h"

namespace sorvane {

// Bobs over a mount until the hero has found her.
class InArrow final : public Actor {
public:
    static constexpr std::string_view name = "in_arrow";

    InArrow();

    void on_create() override { hover.start_in(); }
    void run_timers() override { hover.run(*this); }

private:
    Hover hover{4};
};

// The give of a soft body under a bounce.
class Squash {
public:
    void start(Actor& owner);
    // From the owner's `run_timers`.
    void run(Actor& owner);
    // From the `step` of an owner that serves as a pad. True on the frame of a bounce.
    bool bounce_falling_hero(Actor& owner, const Sound& sound);
    bool springing() const { return release_timer.armed(); }

private:
    Timer release_timer;
};

// Whoever carries the hero. She takes the deadly contacts for them both.
class Steed : public Mount {
public:
    void on_create() override;
    void run_timers() override;
    void contacts() override;

    void seat_hero_in(double frames) override { seat_timer.arm(frames); }
    void bounce() override { squash.start(*this); }
    void face(Side side) override;
    Side facing() const override;
    void stay_behind() override;
    void perish() override;

protected:
    using Mount::Mount;

    virtual void seat(Tovrik& rider);

private:
    Ref<InArrow> in_arrow;
    Squash squash;
    Timer seat_timer;
};

// The hero's wife. She has her say once a visit, when he first stands at her height, however far off.
class Roravu final : public Steed, public Talker {
public:
    static constexpr std::string_view name = "roravu";

    Roravu();

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;
    void step() override;

    void seat_hero_in(double frames) override;
    void continue_after_dialog() override { end_talk(); }

private:
    enum class Stage : std::uint8_t { waiting, noticed, ready_to_talk, done };

    void end_talk() { read_timer.arm(12); }

    Lines lines{"hello|hello"};
    bool talk = true;
    bool start_left = true;
    Stage stage = Stage::waiting;
    Timer notice_timer;
    Timer read_timer;
};

// Where the ride has ended she stays behind, to be bounced on.
class RoravuDone final : public Actor {
public:
    static constexpr std::string_view name = "roravu_done";

    explicit RoravuDone(Side facing = Side::right);

    void run_timers() override { squash.run(*this); }
    void step() override;

private:
    Squash squash;
};

class RoravuDead final : public Actor {
public:
    static constexpr std::string_view name = "roravu_dead";

    RoravuDead();
};

} // namespace sorvane
