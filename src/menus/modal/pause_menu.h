/*
 * Declares a panel that owns six buttons and one selection among them. Item ties these together:
 * it names the selection and the way out, and it is the index of the button list.
 */
#pragma once

#include <array>

#include "menus/modal/modal_panel.h"
#include "menus/selection_pacer.h"
#include "menus/widgets.h"

namespace sorvane {

// Six buttons over a frozen level. The first way out that is chosen is final.
class PauseMenu final : public ModalPanel {
public:
    // The order is a contract with the tables in the source file, which are indexed by these
    // values. item_count sizes the button array and must stay last.
    enum Item : std::uint8_t { home, restart, resume, feel, sound, music, item_count };

    explicit PauseMenu(std::string_view kind) : name(kind) {}

    void on_create() override;
    void run_timers() override;
    void step() override;
    void on_remove() override;

    std::string_view name;
    Item list_selected = resume;

private:
    bool takes_input() const;
    void place_buttons();
    void read_directions();
    void read_taps();
    void move_menu_selection();
    void highlight_menu_button();
    void press_menu_button();
    void close_pause_menu();
    void start_leaving();
    void cover_screen();
    void leave();
    void draw_panel(Canvas& canvas) const override;

    std::array<Ref<MenuButton>, item_count> list_buttons;
    Ref<Actor> adjust_controls;
    SelectionPacer pacer{8 * stepadjust};
    // Empty while the menu is open. Once set, it shuts out further input and tells cover_screen
    // and leave which way was chosen.
    std::optional<Item> way_out;
    Timer close_timer;
    Timer cover_timer;
    Timer leave_timer;
};

} // namespace sorvane
