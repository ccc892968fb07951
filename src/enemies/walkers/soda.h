#pragma once

#include "core/effects/hover.h"
#include "enemies/senses.h"
#include "enemies/walkers/walker.h"

namespace sorvane {

// Walks, stands or floats until the hero comes near; then it fizzes, and nothing stops it blowing up.
class SuspiciousSoda final : public Walker {
public:
    static constexpr std::string_view name = "suspicious_soda";

    SuspiciousSoda();

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) const override;

    bool left_idle = false;
    bool right_idle = false;
    bool floater = false;
    bool detonate = false; // the fuse is lit

private:
    double pace() const override { return game().hard_mode ? 2 : 1; }
    bool idle() const { return left_idle || right_idle; }

    void start_floating();
    void light_fuse();
    void fizz();
    void swell();
    void blow_up();

    Lookout lookout;
    Hover hover{12};
    double turning_speed = 0; // degrees a frame
    int fizzes = 0;
    Timer fuse_timer;
    Timer blast_timer;
    Timer fizz_timer;
};

} // namespace sorvane
