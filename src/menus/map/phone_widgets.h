#pragma once

#include "menus/widgets.h"

namespace sorvane {

// What a phone has in place of the map's button hints: buttons in the corners, and the total time.
class PhoneWidgets final : public Actor {
public:
    static constexpr std::string_view name = "phone_widgets";

    void on_create() override;
    void end_step() override;
    void draw(Canvas& canvas) const override;

    void show_modes();

    Ref<MenuButton> home_button;
    Ref<MenuButton> timer_button;
    Ref<MenuButton> panic_button;

private:
    std::string total_time;
};

} // namespace sorvane
