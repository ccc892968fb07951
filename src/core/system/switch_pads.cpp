/*
 * Follows pads as they connect and disconnect, and lets the one in use become the playing pad.
 * take_events() drains the waiting events and creates, refreshes or removes the Controller actor
 * for the slot. Each Controller then watches its own pad and writes its number to the shared game
 * state.
 */
#include "core/system/switch_pads.h"

#include "core/system/pad_use.h"
#include "platform/services/services.h"

namespace sorvane {
namespace {

constexpr std::string_view pair_description = "Joy-Con";

void discover(Actor& owner, Ref<Controller>& ref, int pad) {
    const Services& services = owner.world().services();
    const std::string description = services.switch_console->pad_description(pad);
    services.system->debug_log("New Gamepad [" + std::to_string(pad) + "] - " + description);

    // A pad discovered again keeps its record, so there is never a second one for the slot; only
    // the pair flag is renewed.
    if (!owner.get(ref)) ref = owner.create<Controller>(owner.position(), owner.depth, pad);
    owner.get(ref)->joy_con_pair = description == pair_description;
}

void lose(Actor& owner, Controller& record, int pad) {
    const Services& services = owner.world().services();
    const std::string description = services.switch_console->pad_description(pad);
    const JoyCons attached = services.switch_console->attached_joy_cons(pad);
    // A pair that has lost one Joy-Con keeps its record as long as the other is still attached.
    if (record.joy_con_pair && description == pair_description && (attached.left || attached.right)) return;

    services.system->debug_log("Destroying controller: " + description + " in slot " + std::to_string(pad));
    record.remove();
}

} // namespace

void Controller::step() {
    if (pad_in_use(input(), pad)) game().playing_index = pad;
}

void SwitchPads::take_events(Actor& owner) {
    while (const auto event = owner.world().services().switch_console->poll_pad_event()) {
        // The number becomes an array index below, so one outside the slots is skipped.
        if (event->pad < 0 || event->pad >= pad_slots) continue;
        Ref<Controller>& ref = records[static_cast<std::size_t>(event->pad)];
        if (event->change == PadEvent::Change::discovered) {
            discover(owner, ref, event->pad);
        } else if (Controller* record = owner.get(ref)) {
            lose(owner, *record, event->pad);
        }
    }
}

} // namespace sorvane
