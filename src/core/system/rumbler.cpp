/*
 * Plays a named rumble by looking it up in one fixed table and sending either a haptic sound or
 * two motor strengths. For motors, play() remembers the pad and arms a timer, and tick() must then
 * be run regularly, since it is what switches them off when the timer fires. Both work from the
 * same remembered pad, so the stop reaches the pad that was started even if the player has since
 * moved to another.
 */
#include "core/system/rumbler.h"

#include <algorithm>
#include <optional>

#include "baked/sounds.h"
#include "core/game_state.h"
#include "platform/services/haptics.h"

namespace sorvane {
namespace {

struct Motors {
    double left;
    double right;
    std::optional<double> stop_after; // seconds; without it they run until something else stops them
};

struct Pattern {
    Rumble name;
    // Null where a rumble has no sound; on PlayStation 5 such a row plays nothing.
    const Sound* haptic_sound;
    // Empty where a rumble exists only as a sound, as for screech; pads driven by motors then stay
    // as they were.
    std::optional<Motors> motors;
};

constexpr Pattern patterns[] = {
    {Rumble::small_thud, &snd_haptic_small_thud, Motors{0.04, 0.04, 0.04}},
    {Rumble::small_thud_left, &snd_haptic_small_thud_left, Motors{0.04, 0, 0.04}},
    {Rumble::small_thud_right, &snd_haptic_small_thud_right, Motors{0, 0.04, 0.04}},
    {Rumble::crate_left, &snd_haptic_crate_left, Motors{0.03, 0, 0.06}},
    {Rumble::crate_right, &snd_haptic_crate_right, Motors{0, 0.03, 0.06}},
    {Rumble::thud, &snd_haptic_thud, Motors{0.3, 0.3, 0.05}},
    {Rumble::big_thud_left, &snd_haptic_big_thud_left, Motors{0.5, 0, 0.15}},
    {Rumble::big_thud_right, &snd_haptic_big_thud_right, Motors{0, 0.5, 0.15}},
    {Rumble::dead, &snd_haptic_dead, Motors{0.5, 0.5, 0.02}},
    {Rumble::spike_left, &snd_haptic_spike_left, Motors{0.02, 0, 0.02}},
    {Rumble::spike_right, &snd_haptic_spike_right, Motors{0, 0.02, 0.02}},
    {Rumble::spring, &snd_haptic_spring, Motors{0.3, 0.3, 0.15}},
    {Rumble::star, &snd_haptic_star, Motors{0.2, 0.2, 0.08}},
    {Rumble::item, &snd_haptic_item, Motors{0.2, 0.2, 0.08}},
    {Rumble::block_left, &snd_haptic_block_left, Motors{0.5, 0, 0.06}},
    {Rumble::block_right, &snd_haptic_block_right, Motors{0, 0.5, 0.06}},
    {Rumble::cannon_left, &snd_haptic_cannon_left, Motors{0.3, 0, 0.3}},
    {Rumble::cannon_right, &snd_haptic_cannon_right, Motors{0, 0.3, 0.3}},
    {Rumble::explode_left, &snd_haptic_explode_left, Motors{0.3, 0, 0.25}},
    {Rumble::explode_right, &snd_haptic_explode_right, Motors{0, 0.3, 0.25}},
    {Rumble::crumble, &snd_haptic_crumble, Motors{0.01, 0.01, 0.16}},
    {Rumble::balloon, &snd_haptic_balloon, Motors{0.3, 0.3, 0.1}},
    {Rumble::boss_pop, &snd_haptic_emerge, Motors{0.2, 0.2, 0.06}},
    {Rumble::emerge, &snd_haptic_emerge, Motors{0.3, 0.3, 0.1}},
    {Rumble::exit, &snd_haptic_exit, Motors{0.2, 0.2, 0.1}},
    {Rumble::screech, &snd_haptic_screech, std::nullopt},
    {Rumble::rocket_room, nullptr, Motors{0.3, 0.3, std::nullopt}},
};

} // namespace

void Rumbler::play(Rumble name, const GameState& game, Haptics& haptics) {
    // A name without a row gives the end of the table, which must be ruled out before the pattern
    // is used.
    const Pattern* pattern = std::ranges::find(patterns, name, &Pattern::name);
    if (!game.vibrate || game.keyboard_mode || pattern == std::end(patterns)) return;

    if (game.ps5) {
        if (pattern->haptic_sound) haptics.play_haptic_sound(game.playing_index, *pattern->haptic_sound);
    } else if (const auto& motors = pattern->motors) {
        // The remembered pad is about to be overwritten, after which tick() could no longer reach
        // the old one, so its motors are stopped first.
        if (pad != game.playing_index) haptics.set_motors(pad, 0, 0);
        pad = game.playing_index;
        haptics.set_motors(pad, motors->left, motors->right);
        if (motors->stop_after) stop_timer.arm(seconds(*motors->stop_after));
    }
}

void Rumbler::tick(Haptics& haptics) {
    if (stop_timer.tick()) haptics.set_motors(pad, 0, 0);
}

} // namespace sorvane
