#pragma once

#include "bosses/ram.h"
#include "core/roles/solidity.h"

namespace sorvane {

// Lies buried up to its head until a blast startles it, then shoots up and sinks back.
class Boss12Cactus final : public Hazard {
public:
    static constexpr std::string_view name = "boss12_cactus";

    Boss12Cactus();

    void on_create() override { ram.set_down(*this); }
    void run_timers() override;
    void step() override { ram.step(*this); }
    void contacts() override;

    // Cuts a rise short against something whose underside is at that height.
    void stop_under(double underside);
    // Told after that many frames that the fight is over, it goes underground for good.
    void hide_in(double frames);

private:
    Ram ram;
    Timer flash_timer;
    Timer hide_timer;
};

} // namespace sorvane
