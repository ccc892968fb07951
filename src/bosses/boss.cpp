/*
 * Takes a boss through its fight with flags and timers. `step` waits for the hero and then tries
 * to talk; the end of the dialog, or a talk that is skipped, arms `fight_timer`, and `begin_fight`
 * starts the music and the kind's own attack through `on_fight_start`. Hits go through `take_hit`,
 * and the last one ends the fight.
 */
#include "bosses/boss.h"

#include "baked/sounds.h"
#include "bosses/boss_button.h"
#include "bosses/remains/remains.h"
#include "core/hero/tovrik.h"
#include "enemies/family/child_looks.h"
#include "menus/dialog/dialog_box.h"

namespace sorvane {
namespace {

constexpr double arena_headroom = 64; // above the boss; whoever stands lower is in the arena, whatever his x
constexpr double notice_delay = 42;
constexpr double fight_delay = 12;
constexpr double blow_shake = 2.6;

} // namespace

void Boss::on_create() {
    boss_health = game().hard_mode ? traits->hard_health : traits->health;
}

void Boss::run_timers() {
    if (due(flash_timer)) flash_white = false;
    if (due(notice_timer)) {
        ready_to_talk = true;
        on_hero_noticed();
    }
    if (due(fight_timer)) begin_fight();
}

void Boss::step() {
    if (ready_to_talk) talk();
    if (!has_entered) watch_for_hero();
}

// Heights grow downward: with the boss at y 300, a hero on the ground at 236 is still outside the
// arena, and one at 237 is in it.
void Boss::watch_for_hero() {
    const Tovrik* tovrik = hero();
    if (!tovrik || !tovrik->on_ground || tovrik->y <= y - arena_headroom) return;
    has_entered = true;
    notice_timer.arm(notice_delay);
}

// Tried again in each step while `ready_to_talk` holds, so a hero in mid-air only delays the talk.
// The flag falls before the dialog opens, so that it opens once.
void Boss::talk() {
    const bool possum = game().possum_mode;
    const std::string_view text = possum ? traits->possum_talk : traits->talk;
    if (text.empty() || game().boss_dialog_read[traits->number]) {
        ready_to_talk = false;
        start_fight();
        return;
    }

    const Tovrik* tovrik = hero_in_play();
    if (!tovrik || !tovrik->on_ground || (traits->waits_out_landing && tovrik->shows_landing())) return;
    ready_to_talk = false;
    stop_all_sounds();
    open_dialog(*this, text, possum ? speakers::baby(possum_look) : speakers::tovrik, traits->speaker);
}

void Boss::start_fight() {
    fight_timer.arm(fight_delay);
}

void Boss::begin_fight() {
    go = true;
    // Marked here and not in `talk`, so a talk counts as read only when the fight begins.
    game().boss_dialog_read[traits->number] = true;
    stop_all_sounds();
    loop(snd_boss_theme);
    on_fight_start();
}

bool Boss::take_hit() {
    if (hurt || invincible) return false;
    hurt = true;
    play(snd_boss_hurt);
    flash_white = true;
    flash_timer.arm(flash_frames);
    // `end_fight` sets `dead` within this call, which is how `take_blow` knows the last hit from
    // the others.
    if (--boss_health == 0) end_fight();
    return true;
}

void Boss::end_fight() {
    dead = true;
    stop(snd_boss_theme);
    for (BossButton& button : all<BossButton>()) button.retire();
}

void Boss::take_blow() {
    if (!take_hit()) return;
    rumble_from_side(SidedRumble::big_thud);
    shake_camera(blow_shake);
    if (traits->voice && !(dead && traits->dies_quietly)) {
        play(snd_big_thud);
        play(*traits->voice);
    }

    if (!dead) {
        on_blow_survived();
        return;
    }
    on_defeat();
    remove();
}

Remains& Boss::leave_remains(const RemainsDesign& design) {
    return create<Remains>(position(), depth, design);
}

} // namespace sorvane
