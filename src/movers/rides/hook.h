#pragma once

#include "movers/rides/ride.h"

namespace sorvane {

// The links above a hook, one a tile, as many as there was room for when it was made.
class HookChain final : public Actor {
public:
    static constexpr std::string_view name = "hook_chain";

    void tunables(Tunables& list) override { list.ignore_all(PathMover(PathRules{})); }
    void on_create() override;
    void draw(Canvas& canvas) const override;

    int links() const { return links_; }

private:
    Vec2 link_place(int link) const { return {x, y - tile_size * (link + 1)}; }

    int links_ = 0;
};

// The hero hangs from it, and it carries him along its route.
class Hook final : public Ride<Hanger> {
public:
    static constexpr std::string_view name = "hook";

    Hook();

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;
    void step() override;
    void end_step() override;

    bool moves_vertically() const override { return !is_zero(speed_tracker.vspeed()); }

private:
    bool no_chain = false;
    bool no_repeat = false;
    Ref<HookChain> chain;
    Timer depth_timer;
};

} // namespace sorvane
