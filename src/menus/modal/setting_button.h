#pragma once

#include "menus/widgets.h"

namespace sorvane {

enum class Setting : std::uint8_t { rumble, direction_hint, sound, music };

// Switches one setting and saves it. Its panel takes no input while it is down.
class SettingButton final : public MenuButton {
public:
    explicit SettingButton(Setting switched);

    void on_create() override { show_state(enabled()); }
    void run_timers() override;

    void toggle();
    bool down() const { return release_timer.armed(); }

private:
    bool enabled() const;

    Setting setting;
    Timer release_timer;
};

// The themes play quietly under an open panel. Neither call unmutes them.
void duck_music(const Actor& panel);
void restore_music(const Actor& panel);

} // namespace sorvane
