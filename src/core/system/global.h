#pragma once

#include "core/actor.h"
#include "core/roles/listeners.h"
#include "core/system/interruptions.h"
#include "core/system/rumbler.h"
#include "core/system/save_pump.h"
#include "core/system/switch_pads.h"

namespace sorvane {

// The controller that is carried through every room: the save, rumble and the system's services.
class Global final : public Actor, public RunsWhilePaused {
public:
    static constexpr std::string_view name = "global";

    Global() { persistent = true; }

    void on_create() override;
    void run_timers() override;
    void step() override;
    void before_draw() override;
    void draw(Canvas& canvas) const override;
    void draw_screen(Canvas& canvas) const override;

    void request_save() { saves.request_save(); }
    void request_load() { saves.request_load(); }
    // Requested or in flight.
    bool save_pending() const { return saves.save_pending(); }
    bool load_pending() const { return saves.load_pending(); }
    // For a game that skips the loading scene. It blocks until the storage has answered.
    void load_now();

    void play_rumble(Rumble rumble_name);
    void clear_errors() { interruptions.clear_errors(*this); }
    void grant_achievement(Achievement achievement) const;

private:
    void follow_kind_of_input();

    SavePump saves;
    Rumbler rumbler;
    Interruptions interruptions;
    SwitchPads switch_pads;
};

} // namespace sorvane
