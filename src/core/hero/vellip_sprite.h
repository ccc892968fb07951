#pragma once

#include "core/actor.h"
#include "core/effects/snorer.h"

namespace sorvane {

// The possum: the double who is drawn in the hero's place in possum mode.
class VellipSprite final : public Actor {
public:
    static constexpr std::string_view name = "vellip_sprite";

    VellipSprite();

    void on_create() override;
    void run_timers() override;

    void copy_look(const Actor& model);

private:
    void snore_if_asleep();
    void scrape_wall();

    Snorer snorer;
    Timer snore_timer;
    Timer scrape_timer;
};

} // namespace sorvane
