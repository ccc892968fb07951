/*
 * Works the floor buttons that set off a boss arena's traps. When a set is locked, on_set_locked()
 * fires whatever answers to this boss, brings up the buttons that are down and sinks its own. The
 * buttons go by each other's `hide`: sink() sets it, and the reveal_timer that rise() arms clears
 * it, so a rising button counts as hidden until it is up.
 */
#include "bosses/boss_button.h"

#include "art/bosses/boss_button.h"
#include "mechanics/boulders/boulder_generator.h"
#include "mechanics/cannons/cannon.h"
#include "mechanics/switches/opening_block.h"

namespace sorvane {
namespace {

constexpr double travel_frames = 24;
constexpr double retiring_frames = 18;

// These two arenas use ordinary mechanisms as their traps.
constexpr int cannon_boss = 2;
constexpr int boulder_boss = 9;
// This one raises the buttons itself.
constexpr int hot_dog_boss = 11;

// The first cannon of a side answers for all of them.
void fire_cannons(Actor& button, Cannon::Type side, int button_number) {
    const Cannon* leader = nullptr;
    for (Cannon& cannon : button.all<Cannon>()) {
        if (cannon.type != side) continue;
        if (!leader) leader = &cannon;
        // The number is the leader's, so a later cannon fires or stays quiet whatever its own
        // number says.
        if (leader->boss_cannon_number == button_number) cannon.fire_cannon();
    }
}

} // namespace

BossButton::BossButton() : FloorButton(spr_boss_button, spr_boss_button_down) {}

void BossButton::tunables(Tunables& list) {
    FloorButton::tunables(list);
    list.add("boss", boss);
    list.add("left", left);
}

void BossButton::run_timers() {
    if (!due(reveal_timer)) return;
    hide = false;
    button_is_pressed = false;
    pop_up();
}

void BossButton::contacts() {
    FloorButton::contacts();
    if (disable) dude_check = false;
}

void BossButton::on_set_locked() {
    fire_traps();
    // This has to come before sink(), which marks this button hidden too; the other way round it
    // would be raised again at once.
    if (boss != hot_dog_boss) rearm_buttons();
    sink(travel_frames);
}

void BossButton::fire_traps() {
    for (BossTrap& trap : all<BossTrap>()) {
        if (trap.boss_number() == boss) trap.set_off(button_number);
    }
    if (boss == cannon_boss) {
        fire_cannons(*this, Cannon::Type::left, button_number);
        fire_cannons(*this, Cannon::Type::right, button_number);
    }
    if (boss == boulder_boss) {
        for (BoulderGenerator& generator : all<BoulderGenerator>()) generator.spawn_boulder();
    }
}

void BossButton::rearm_buttons() {
    for (BossButton& other : all<BossButton>()) {
        if (!other.hide) continue;
        other.rise();
        // rise() leaves this flag alone until the button is up, so it still tells a button that
        // has been pressed from one that has not.
        if (!other.button_is_pressed) continue;
        for (ButtonBlock& block : all<ButtonBlock>()) {
            if (block.link_number != button_number) block.close_block();
        }
    }
}

void BossButton::rise() {
    tween(Property::y, y - hidden_depth, {travel_frames, Ease::in_out_quad});
    show(spr_boss_button);
    reveal_timer.arm(travel_frames);
}

void BossButton::retire() {
    // A button caught on its way up would otherwise go live after the defeat.
    reveal_timer.cancel();
    sink(retiring_frames);
}

void BossButton::sink(double frames) {
    hide = true;
    tween(Property::y, y + hidden_depth, {frames, Ease::in_out_quad});
}

} // namespace sorvane
