/*
 * Declares the level-select panel, whose methods are split between two source files: one builds
 * the panel and carries out choices, the other reads input. They meet in the state, which gates
 * the input, and in list_selected, from which the chosen level follows.
 */
#pragma once

#include <array>

#include "menus/map/level_button.h"
#include "menus/map/overworld_camera.h"
#include "menus/map/phone_widgets.h"
#include "menus/selection_pacer.h"

namespace sorvane {

// The level-select panel of a world map: ten buttons along a snake, the ways to the neighbouring worlds,
// and the switches for the play modes.
class LightFrame final : public Actor {
public:
    static constexpr std::string_view name = "light_frame";

    LightFrame();

    void tunables(Tunables& list) override { list.add("starting_level", starting_level); }
    std::string fault(const KindRegistry& kinds) const override;

    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw_screen(Canvas& canvas) const override;

    int selected_level() const { return starting_level + list_selected; }

private:
    // Input for new choices is read only in choosing. Toggling returns to it after a short wait,
    // but leaving is final.
    enum class State : std::uint8_t { choosing, toggling, leaving };

    // light_frame.cpp
    void add_ways_out();
    void add_camera();
    void select_first_level();
    void highlight_selected_level();
    void show_texts(bool shown);
    void leave_for(std::string room);
    void change_world(Side side);
    void cover_screen();
    void toggle_possum_mode();
    void toggle_timer_mode();
    void finish_toggle();

    // light_frame_input.cpp
    void read_directions();
    void read_buttons();
    void read_taps();
    void start_selected_level();
    void move_level_selection();
    void step_along_snake(Side side);

    // Set by the room; must be the first level of a world, which fault() checks.
    int starting_level = 1;
    // An index into button_list, 0 to 9. It becomes -1 or 10 only when a step crosses into a
    // neighbouring world, and the state is leaving by then.
    int list_selected = 0;
    std::array<Ref<LevelButton>, levels_per_world> button_list;
    Ref<OverworldCamera> camera;
    Ref<PhoneWidgets> phone_widgets;
    Ref<MenuButton> prev_button;
    Ref<MenuButton> next_button;
    std::string total_time;

    State state = State::choosing;
    bool can_move = false; // also whether the texts show
    SelectionPacer pacer{20};
    std::string next_room;
    // Empty unless the panel is left for a neighbouring map; it chooses between a wipe and the
    // blocks.
    std::optional<Side> next_world;
    Timer wake_timer;
    Timer toggle_timer;
    Timer cover_timer;
    Timer leave_timer;
};

} // namespace sorvane
