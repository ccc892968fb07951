/*
 * Two animations follow each other in `step`, and a separate hazard exists only while the second
 * plays.
 */
#include "mechanics/traps/hidden_spike.h"

#include "art/mechanics/traps.h"
#include "baked/sounds.h"

namespace sorvane {

const PlainKind hidden_spike_hurt{"hidden_spike_hurt", spr_hidden_spike_hurt, false};

HiddenSpike::HiddenSpike() : Actor(spr_hidden_spike) {}

void HiddenSpike::run_timers() {
    if (due(start_timer)) replay(spr_hidden_spike_in);
}

void HiddenSpike::step() {
    // The sprite it starts with matches neither branch, so nothing happens until `start_timer`
    // begins the cycle.
    if (!on_last_frame()) return;
    if (shows(spr_hidden_spike_in)) {
        replay(spr_hidden_spike_out);
        hurt = create<Plain<Hazard>>(position(), depth, hidden_spike_hurt);
        play_on_screen(snd_spike_in);
    } else if (shows(spr_hidden_spike_out)) {
        replay(spr_hidden_spike_in);
        discard(hurt);
    }
}

} // namespace sorvane
