#include "sim/fuzz/monkey.h"

namespace sorvane::sim {
namespace {

constexpr int moves_per_pause = 80;
constexpr int moves_per_turn = 12;
constexpr int menu_opening = 60; // frames

void hold(Inputs& inputs, int frames, Keys keys = {}) {
    inputs.push_back({.frames = frames, .held = {.keys = keys}});
}

void tap(Inputs& inputs, Key key, int then_wait) {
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
    for (const Key rare : {Key::left, Key::right, Key::up, Key::down, Key::enter}) {
        if (random.one_in(16)) keys.set(rare);
    }
    hold(inputs, random.integer(1, 30), keys);
}

} // namespace

Inputs random_inputs(Random& random, int frames) {
    Inputs inputs;
    Key heading = Key::right;
    while (length_of(inputs) < frames) {
        if (random.one_in(moves_per_turn)) heading = random.one_in(3) ? Key::left : Key::right;
        if (random.one_in(moves_per_pause))
            add_pause(inputs, random);
        else
            add_move(inputs, random, heading);
    }
    return first_frames(inputs, frames);
}

} // namespace sorvane::sim
