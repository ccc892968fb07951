#pragma once

#include "movers/path/on_path.h"

namespace sorvane {

// Something that swells into being, hangs or rises in the air, flashes white and pops.
class Floater : public OnPath<Actor> {
public:
    struct Looks {
        const Sprite& appear;
        const Sprite& ready;
    };

    void run_timers() override;
    void step() override;

    bool ready() const { return shows(looks_->ready); }

protected:
    explicit Floater(const Looks& looks);

    void appear_as(const Looks& looks);

    // It pops a moment later. False if it was popping already.
    bool start_popping();
    // Four puffs, and then `vanish`.
    virtual void pop();
    virtual void vanish() { remove(); }

    // Throws him up for as long as he touches it.
    void bounce_hero(double speed_on_mount);

    bool blocked_above() const;

    static constexpr double bounce_speed = units(56);
    static constexpr double riding_bounce_speed = units(96);

    bool springing = false;

private:
    const Looks* looks_;
    Timer pop_timer;
};

// One that is gone for good when it pops, or when it has drifted far out of the room.
class Riser : public Floater {
public:
    void step() override;

protected:
    using Floater::Floater;
};

} // namespace sorvane
