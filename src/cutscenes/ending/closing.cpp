/*
 * Plays the end of a scene from three timers that the constructor arms together, so all of them
 * count from the same wait. The letter timer arms itself again until the word is complete, while
 * the bars and the title each come once.
 */
#include "cutscenes/ending/closing.h"

#include "art/cutscenes/end.h"
#include "core/transitions/overlays.h"
#include "cutscenes/stagecraft.h"
#include "mechanics/plain.h"

namespace sorvane {
namespace {

// They share one position: each picture holds its letter at its place in the word.
constexpr PlainKind letters[] = {{"end", spr_end_e}, {"end", spr_end_n}, {"end", spr_end_d}};
constexpr Vec2 word_from_centre{-50, -48};
constexpr int letter_depth = -3;
constexpr int bar_depth = -5;

} // namespace

// With a wait of 30, the letters start at 30, 42 and 54 frames, the bars at 300, and the title
// comes at 390.
Closing::Closing(double wait, Sounds at_the_end) : sounds(at_the_end) {
    letter_timer.arm(wait);
    bars_timer.arm(wait + 270);
    title_timer.arm(wait + 360);
}

void Closing::run_timers() {
    if (due(letter_timer)) drop_letter();
    if (due(bars_timer)) close_bars();
    if (due(title_timer)) {
        if (sounds == Sounds::stop) stop_all_sounds();
        world().go_to("Title");
    }
}

void Closing::drop_letter() {
    const Vec2 place = view_centre(*this) + word_from_centre;
    // The place is 48 above the view's centre, so half a view higher is 48 above its top edge.
    create<Ornament>({place.x, place.y - view_size().y / 2}, letter_depth, letters[letters_dropped])
        .tween(Property::y, place.y, {60, Ease::out_back});
    // Arming only while letters remain also keeps the index above inside the array.
    if (++letters_dropped < std::size(letters)) letter_timer.arm(12);
}

void Closing::close_bars() {
    const double half = view_size().y / 2;
    const auto slide_bar = [this](double from, double distance) {
        create<Letterbox>({left_edge(*this), from}, bar_depth)
            .tween(Property::y, from + distance, {24, Ease::in_out_quad});
    };
    slide_bar(top_edge(*this) - 5 - half, half);
    slide_bar(bottom_edge(*this), -half);
}

} // namespace sorvane
