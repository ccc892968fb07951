#pragma once

namespace sorvane {

class Input;
struct GameState;
struct Services;

// What a phone or a console wants done once, at launch. The input tells which pads are connected.
void set_up_system(const GameState& game, const Services& services, const Input& input);

} // namespace sorvane
