#pragma once

#include "menus/controls.h"
#include "menus/older/nodes.h"

namespace sorvane {

// The figure that the player walks from level to level on a node map.
// The view stays centred on where the room places it.
class MapWalker final : public Actor {
public:
    static constexpr std::string_view name = "otovrik";

    void on_create() override;
    void run_timers() override;
    void step() override;
    void draw(Canvas& canvas) const override;

    // Null while it walks.
    const LevelNode* level_underfoot() const;

private:
    enum class Sense : std::int8_t { back = -1, forward = 1 };

    // walker.cpp
    void take_starting_node();
    void put_on_figure();
    OverworldNode* neighbour(Sense way);
    Direction direction_of(const OverworldNode& node) const;
    void walk(Sense way);
    void face(Direction direction);
    void arrive(const OverworldNode& node);
    void use_exit(Sense outward);
    void leave_for_map(Sense outward);
    void hide_texts();
    void show_star_count(bool shown);

    // walker_input.cpp
    void read_buttons();
    void read_directions(const LevelNode& here);
    bool steered(Sense way);
    void leave_for(std::string room);
    void start_changing_figure();
    void change_figure();
    void toggle_timer_mode();
    void toggle_hard_mode();

    Ref<OverworldNode> current_node; // the one it stands on, or walks to
    Sense sense = Sense::forward;
    bool on_node = false;
    bool at_start_pos = false; // on the exit that it came in by
    bool button_pressed = false;
    bool hide_text = false;
    Ref<Actor> figure;
    std::string total_time;
    std::string next_room;

    Timer exits_shut_timer;
    Timer wake_timer;
    Timer change_timer;
    Timer release_timer;
    Timer cover_timer;
    Timer leave_timer;
};

} // namespace sorvane
