/*
 * Adds to `Boss` only a crate that hurts him, a timer that clears `hurt` a second after a blow he
 * survives, and the remains he leaves.
 */
#include "bosses/boss11/boss_blank.h"

#include "art/bosses/boss11.h"
#include "bosses/boss11/boss11.h"
#include "bosses/remains/table.h"
#include "mechanics/crates/crates.h"

namespace sorvane {

BossBlank::BossBlank() : Boss(Boss11::row(), spr_boss11_idle) {}

void BossBlank::run_timers() {
    Boss::run_timers();
    if (due(recovery_timer)) hurt = false;
}

void BossBlank::contacts() {
    if (auto* crate = touching<BigCrate>()) {
        crate->remove();
        take_blow();
    }
}

void BossBlank::on_defeat() {
    leave_remains(remains::boss11);
}

} // namespace sorvane
