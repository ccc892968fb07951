/*
 * Pairs a table of error texts with the panel that shows one of them. The chosen row supplies the
 * panel's name, its wording and what happens after confirmation.
 */
#pragma once

#include "menus/modal/modal_panel.h"

namespace sorvane {

struct ErrorMessage {
    std::string_view name;
    std::string_view title;
    std::string_view purpose; // what confirming does
    bool returns_to_title = false;
};

// Rows that leave out the last value get false, so their panel just closes and the room goes on.
inline constexpr ErrorMessage error_messages[] = {
    {"user_error", "USER SIGNED OUT", "RETURN TO TITLE SCREEN", true},
    {"controller_error", "CONTROLLER DISCONNECTED", "RESUME"},
    {"save_corrupt", "ERROR: SAVE DATA IS CORRUPT", "CONTINUE"},
    {"save_full", "UNABLE TO SAVE: OUT OF SPACE", "CONTINUE"},
};

// Tells why the room is frozen, and waits for a confirmation.
class ErrorPanel final : public ModalPanel {
public:
    // Keeps the address of the message, not a copy, so the message must outlive the panel, as the
    // rows of error_messages do.
    explicit ErrorPanel(const ErrorMessage& told) : name(told.name), message(&told) {}

    void on_create() override;
    void run_timers() override;
    void step() override;

    std::string_view name;

private:
    std::optional<int> confirming_pad() const;
    void finish();
    void draw_panel(Canvas& canvas) const override;

    const ErrorMessage* message;
    bool confirmed = false;
    Timer finish_timer;
};

} // namespace sorvane
