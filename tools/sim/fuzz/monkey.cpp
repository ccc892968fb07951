/*
 * Makes up random play as a list of stretches, each holding some input for some frames. Moves,
 * pauses and upsets are first written with keys, whatever the platform; a second pass turns keys
 * into pad buttons or fingers where needed, and the list is then cut to length. Chance comes only
 * from the Random passed in, so adding or reordering draws changes the play that a seed gives.
 */
#include "sim/fuzz/monkey.h"

#include <cmath>

#include "sim/playback.h"

namespace sorvane::sim {
namespace {

// These are odds of one in so many for each pass of the loop in random_inputs. Pause, upset and
// tap are tried in that order, so an upset comes in 79/80 of 1/150 of the passes, about 0.66%.
constexpr int moves_per_pause = 80;
constexpr int moves_per_turn = 12;
constexpr int moves_per_upset = 150;
constexpr int moves_per_tap = 20;
constexpr Vec2 view{960, 540};
constexpr int menu_opening = 60; // frames

void hold(Inputs& inputs, int frames, Keys keys = {}) {
    inputs.push_back({.frames = frames, .held = {.keys = keys}});
}

void tap(Inputs& inputs, Key key, int then_wait) {
    // The empty stretch that follows is the release. Without it, two taps of one key would run
    // together into one long press.
    hold(inputs, 2, {key});
    hold(inputs, then_wait);
}

void add_pause(Inputs& inputs, Random& random) {
    // Sometimes it does not wait for the menu, which is when freezes overlap.
    tap(inputs, Key::escape, random.one_in(3) ? random.integer(1, menu_opening) : menu_opening);
    constexpr Key moves[] = {Key::left, Key::right, Key::up, Key::down};
    for (int left = random.integer(0, 2); left > 0; --left) tap(inputs, moves[random.integer(0, 3)], 10);
    tap(inputs, random.one_in(2) ? Key::escape : Key::space, random.integer(1, menu_opening));
}

void add_move(Inputs& inputs, Random& random, Key heading) {
    Keys keys;
    keys.set(heading, !random.one_in(5));
    keys.set(Key::space, random.one_in(2));
    // These are only added, never taken away, so left and right may be down together.
    for (const Key rare : {Key::left, Key::right, Key::up, Key::down, Key::enter}) {
        if (random.one_in(16)) keys.set(rare);
    }
    hold(inputs, random.integer(1, 30), keys);
}

// Something befalls the machine, and is put right a little later.
void add_upset(Inputs& inputs, Random& random) {
    using enum ConsoleEvent::What;
    constexpr std::pair<ConsoleEvent::What, ConsoleEvent::What> upsets[] = {
        {unplug, plug},      {plug, unplug},
        {sign_out, sign_in}, {sign_out, dismiss_picker},
        {suspend, resume},   {storage_fails, storage_works},
    };
    // Both ends of the range can be drawn, hence the minus 1: six pairs give 0 to 5.
    const auto [upset, remedy] = upsets[random.integer(0, std::ssize(upsets) - 1)];
    const int pad = random.one_in(4) ? 1 : 0;
    inputs.push_back({.frames = random.integer(1, menu_opening), .events = {{upset, pad}}});
    if (random.one_in(2)) tap(inputs, Key::space, random.integer(1, menu_opening));
    inputs.push_back({.frames = random.integer(1, menu_opening), .events = {{remedy, pad}}});
    tap(inputs, Key::space, 1);
}

void add_touch(Inputs& inputs, Random& random) {
    const auto up_to = [&random](double length) { return std::floor(random.real(0, length)); };
    hold(inputs, random.integer(1, 10));
    inputs.back().held.touches[0] = {.down = true, .at = {up_to(view.x), up_to(view.y)}};
}

void move_to_pad(InputFrame& held, OperatingSystem platform) {
    const bool swapped = platform == OperatingSystem::switch_console;
    const std::pair<Key, PadButton> buttons[] = {
        {Key::left, PadButton::left},
        {Key::right, PadButton::right},
        {Key::up, PadButton::up},
        {Key::down, PadButton::down},
        {Key::escape, PadButton::start},
        {Key::space, swapped ? PadButton::face2 : PadButton::face1},
        {Key::enter, swapped ? PadButton::face1 : PadButton::face2},
    };
    for (const auto& [key, button] : buttons) held.pads[0].buttons.set(button, held.keys.has(key));
    // Has to be read before the keys are cleared, or it would always be false.
    held.pads[0].connected = held.keys.any();
    held.keys = {};
}

// Pausing and menus stay with the keys, which a finger placed blindly would seldom reach.
void move_to_fingers(InputFrame& held) {
    // Stretches without left or right stay as they are, which also keeps the finger set by
    // add_touch. In the others right wins if both are held, and keys other than space are dropped.
    if (!held.keys.has(Key::left) && !held.keys.has(Key::right)) return;
    held.touches[0] = {.down = true, .at = {held.keys.has(Key::right) ? 300.0 : 60.0, 480}};
    held.touches[1] = {.down = held.keys.has(Key::space), .at = {800, 480}};
    held.keys = {};
}

} // namespace

Inputs random_inputs(Random& random, int frames, OperatingSystem platform) {
    const bool console = is_console(platform);
    Inputs inputs;
    Key heading = Key::right;
    while (length_of(inputs) < frames) {
        if (random.one_in(moves_per_turn)) heading = random.one_in(3) ? Key::left : Key::right;
        if (random.one_in(moves_per_pause))
            add_pause(inputs, random);
        else if (random.one_in(moves_per_upset))
            add_upset(inputs, random);
        else if (!console && random.one_in(moves_per_tap))
            add_touch(inputs, random);
        else
            add_move(inputs, random, heading);
    }
    for (Stretch& stretch : inputs) {
        if (console) move_to_pad(stretch.held, platform);
        if (platform == OperatingSystem::android) move_to_fingers(stretch.held);
    }
    // The last piece may run past the end: with 590 of 600 frames filled, a move of 30 makes 620,
    // and the extra 20 are cut.
    return first_frames(inputs, frames);
}

} // namespace sorvane::sim
