#pragma once

#include "platform/input/input.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/latch.h"
#include "platform/services/haptics.h"

#include <array>

namespace sorvane::sdl {

// The gamepads and their motors. A new pad takes the lowest free slot and keeps it until it is unplugged.
class Pads final : public Haptics {
public:
    Pads();

    void handle(const SDL_Event& event);
    std::array<PadState, pad_slots> next_frame();

    void set_motors(int pad, double left, double right) override;

private:
    struct Slot {
        Owned<SDL_GameController, SDL_GameControllerClose> controller;
        Latches<PadButton> buttons;
        Vec2 stick{};

        void set_button(Uint8 button, bool down);
        void set_axis(Uint8 axis, double value);
    };

    void plug_in(int device_index);
    Slot* slot_holding(const SDL_GameController* controller);
    Slot* slot_of(SDL_JoystickID id);

    Subsystem subsystem_{SDL_INIT_GAMECONTROLLER};
    std::array<Slot, pad_slots> slots_;
};

} // namespace sorvane::sdl
