#include "sim/playback.h"

#include "platform/services/stand_ins.h"

namespace sorvane::sim {

// Whatever is not listed counts as a console, a newly added system too.
bool is_console(OperatingSystem system) {
    using enum OperatingSystem;
    return system != windows && system != ios && system != android;
}

Playback::Playback(Inputs inputs, StandIns& stand_ins)
    : inputs_(std::move(inputs)), stand_ins_(stand_ins), frames_left_(length_of(inputs_)) {
    set_plugged(0, is_console(stand_ins_.system.kind));
}

// Stretches are started in a loop, as one of 0 frames makes its events happen yet leaves no frame
// to deal out.
InputFrame Playback::next() {
    while (left_of_stretch_ == 0 && next_stretch_ < inputs_.size()) start(inputs_[next_stretch_++]);

    InputFrame frame;
    if (!finished()) {
        frame = held_;
        --left_of_stretch_;
        --frames_left_;
    }
    for (int pad = 0; pad < pad_slots; ++pad) frame.pads[pad].connected = plugged_[pad];
    return frame;
}

void Playback::start(const Stretch& stretch) {
    held_ = stretch.held;
    left_of_stretch_ = stretch.frames;
    for (const ConsoleEvent event : stretch.events) happen(event);
    // This follows the events, so a pad that is both unplugged and used in one stretch ends up
    // plugged in.
    for (int pad = 0; pad < pad_slots; ++pad) {
        if (held_.pads[pad].connected) set_plugged(pad, true);
    }
}

void Playback::happen(ConsoleEvent event) {
    XboxStandIn& xbox = stand_ins_.xbox;
    StorageStandIn& storage = stand_ins_.storage;
    const XboxUser user{static_cast<int>(XboxStandIn::first_user) + event.pad}; // each pad has its own

    using enum ConsoleEvent::What;
    switch (event.what) {
    case plug: set_plugged(event.pad, true); break;
    case unplug: set_plugged(event.pad, false); break;
    case sign_in:
        xbox.sign_in(user, event.pad);
        if (xbox.picker_open_for) xbox.answer_picker(user);
        break;
    case sign_out: xbox.sign_out(user); break;
    case dismiss_picker:
        if (xbox.picker_open_for) xbox.answer_picker(std::nullopt);
        break;
    case suspend: xbox.suspend_pending = stand_ins_.system.holding_game = true; break;
    case resume: xbox.suspend_pending = stand_ins_.system.holding_game = false; break;
    case storage_fails: storage.save_failure = storage.load_failure = StorageStatus::failed; break;
    case storage_works: storage.save_failure = storage.load_failure = std::nullopt; break;
    }
}

void Playback::set_plugged(int pad, bool plugged) {
    // Each stretch that uses a pad comes here, but the console is told only of real changes.
    if (plugged_[pad] == plugged) return;
    plugged_[pad] = plugged;
    if (plugged)
        stand_ins_.switch_console.discover_pad(pad, pad == 0 ? "Handheld" : "Pro Controller");
    else
        stand_ins_.switch_console.lose_pad(pad);
}

} // namespace sorvane::sim
