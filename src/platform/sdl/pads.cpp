/*
 * Gives each game controller one of a fixed number of slots and turns its SDL events into buttons
 * and a stick position, which next_frame reads out for all slots. A slot is free while its
 * controller is null, and events of a pad without a slot are passed over. Run next_frame once a
 * frame, since reading the buttons moves them on by a frame.
 */
#include "platform/sdl/pads.h"

#include <algorithm>
#include <utility>

namespace sorvane::sdl {
namespace {

constexpr double trigger_threshold = 0.5;
// About 65 seconds, after which SDL stops the motors unless they are set again.
constexpr Uint32 longest_rumble_ms = 0xffff;

constexpr std::pair<SDL_GameControllerButton, PadButton> button_table[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::face1},
    {SDL_CONTROLLER_BUTTON_B, PadButton::face2},
    {SDL_CONTROLLER_BUTTON_X, PadButton::face3},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::face4},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::select},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::left_shoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::right_shoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::left_stick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::right_stick},
};

double deflection(Sint16 axis) {
    // The axis runs from -32768 to 32767, so its lowest value would give slightly less than -1.
    return std::max(-1.0, axis / static_cast<double>(SDL_JOYSTICK_AXIS_MAX));
}

Uint16 motor_speed(double strength) {
    // Clamped before the cast, as a value outside Uint16's range has no defined result; 0.5
    // becomes 32767.
    return static_cast<Uint16>(std::clamp(strength, 0.0, 1.0) * SDL_MAX_UINT16);
}

} // namespace

Pads::Pads() {
    // Face buttons go by position, whatever is printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
}

void Pads::handle(const SDL_Event& event) {
    switch (event.type) {
    // Here the event carries a device index, while the other events carry an instance id.
    case SDL_CONTROLLERDEVICEADDED: plug_in(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // Emptying the slot also lets go of its buttons and stick, so nothing stays held.
        if (Slot* slot = slot_of(event.cdevice.which)) *slot = {};
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (Slot* slot = slot_of(event.cbutton.which))
            slot->set_button(event.cbutton.button, event.cbutton.state == SDL_PRESSED);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (Slot* slot = slot_of(event.caxis.which))
            slot->set_axis(event.caxis.axis, deflection(event.caxis.value));
        break;
    default: break;
    }
}

std::array<PadState, pad_slots> Pads::next_frame() {
    std::array<PadState, pad_slots> states;
    std::ranges::transform(slots_, states.begin(), [](Slot& slot) {
        return PadState{slot.controller != nullptr, slot.buttons.next_frame(), slot.stick};
    });
    return states;
}

void Pads::set_motors(int pad, double left, double right) {
    if (pad < 0 || pad >= pad_slots) return;
    if (const auto& controller = slots_[static_cast<std::size_t>(pad)].controller) {
        SDL_GameControllerRumble(controller.get(), motor_speed(left), motor_speed(right), longest_rumble_ms);
    }
}

void Pads::Slot::set_button(Uint8 button, bool down) {
    for (const auto& [theirs, ours] : button_table) {
        if (theirs == button) buttons.set(ours, down);
    }
}

void Pads::Slot::set_axis(Uint8 axis, double value) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: stick.x = value; break;
    case SDL_CONTROLLER_AXIS_LEFTY: stick.y = value; break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        // An axis value of 16384 / 32767 is just above the threshold and counts as pressed; 16383
        // does not.
        buttons.set(PadButton::left_trigger, value > trigger_threshold);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        buttons.set(PadButton::right_trigger, value > trigger_threshold);
        break;
    default: break;
    }
}

void Pads::plug_in(int device_index) {
    if (slot_of(SDL_JoystickGetDeviceInstanceID(device_index))) return; // SDL may announce a pad twice
    // With no free slot the pad is not opened; if opening fails, the slot stays free.
    if (Slot* free = slot_holding(nullptr)) free->controller.reset(SDL_GameControllerOpen(device_index));
}

Pads::Slot* Pads::slot_holding(const SDL_GameController* controller) {
    const auto found =
        std::ranges::find(slots_, controller, [](const Slot& slot) { return slot.controller.get(); });
    return found == slots_.end() ? nullptr : &*found;
}

Pads::Slot* Pads::slot_of(SDL_JoystickID id) {
    const SDL_GameController* controller = SDL_GameControllerFromInstanceID(id);
    // A null would match a free slot, so an unknown id must not get as far as slot_holding.
    return controller ? slot_holding(controller) : nullptr;
}

} // namespace sorvane::sdl
