#include "cutscenes/older/endings/ending_old.h"

#include "cutscenes/ending/ending_camera.h"
#include "cutscenes/ending/ending_director.h"
#include "cutscenes/stagecraft.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr int fading_pairs = 7;
constexpr double strip_drop = 0.309 / 2; // how far the lower bar opens, as a share of the view's height
constexpr Motion bars_opening{24, Ease::out_back, 18};

constexpr CreditLine credits[] = {
    {"A GAME BY", "QEL GAMES"}, {"THANKS", "TOVRIK"},
    {"THANKS", "THE CHILDREN"}, {"THANKS", "REVODEZEZAD"},
    {"THANKS", "THE POSSUM"},   {"THANKS", "THE FRIES"},
    {"THANKS", "...YOU!"},      {" ", "MORE TOVRIK: SORVANE 2"},
};

// A bar that stays on the view while the camera climbs. Its y is in the view.
class ViewBar final : public Actor {
public:
    static constexpr std::string_view name = "view_bar";

    void draw(Canvas& canvas) const override {
        canvas.rectangle(canvas.origin() + Vec2{0, y}, {canvas.size().x, canvas.size().y / 2 + 5},
                         colours::black);
    }
};

// The letters come in from the left, and a line waits until the last one is gone altogether.
class StripCredits final : public Credits {
public:
    StripCredits() : Credits(credits) {}

private:
    bool in_the_way(const AreaClearLetter& letter) const override { return letter.x < view_size().x; }
    Vec2 launch_point(Row row) const override { return {-32, height_of(row)}; }

    double height_of(Row row) const override {
        const double strip_top = (0.5 + strip_drop) * view_size().y;
        return (strip_top + view_size().y) / 2 + 3 - (row == Row::title ? 22 : 0);
    }
};

} // namespace

void EndingOld::on_create() {
    stop_all_sounds();
    create<EndingCamera>({view_size().x / 2, world().room_height() / 2 + 268});
    create<StripCredits>({}, layer::text);

    const double half = view_size().y / 2;
    create<ViewBar>({0, -5}, layer::front_top).move_by({0, -half}, bars_opening);
    create<ViewBar>({0, half}, layer::front_top).move_by({0, strip_drop * view_size().y}, bars_opening);
    fade_timer.arm(30);
    theme_timer.arm(ending_theme_delay);
}

void EndingOld::run_timers() {
    if (due(fade_timer)) fade_next_pair();
    if (due(theme_timer)) play_ending_theme(*this);
}

void EndingOld::read_input() {
    if (input().held(Key::enter)) world().restart_room();
}

// A pair that has faded is left as it is, which is clear.
void EndingOld::before_draw() {
    const std::string number = std::to_string(layer1_number);
    for (Backdrop& backdrop : world().backdrops()) {
        if (backdrop.name == "Tiles_" + number || backdrop.name == "Backgrounds_" + number)
            backdrop.alpha = alpha;
        if (backdrop.name == "Backgrounds_9")
            backdrop.position.x = left_edge(*this);
        else if (backdrop.name.starts_with("Backgrounds_"))
            backdrop.position = {0.6 * left_edge(*this), 1548};
    }
}

void EndingOld::fade_next_pair() {
    alpha = 1;
    tween(Property::alpha, 0, {468, Ease::in_out_quad, 6});
    if (++layer1_number < fading_pairs) fade_timer.arm(480);
}

} // namespace sorvane
