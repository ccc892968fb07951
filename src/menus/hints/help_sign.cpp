/*
 * Shows a lesson's sign in the picture for the current device, dark until the hero emerges. Each
 * HelpSign creates its own overlay, but the two are not linked afterwards: both hear
 * on_hero_emerging for themselves, the sign to light up and the overlay to play its animation and
 * go.
 */
#include "menus/hints/help_sign.h"

#include "art/menus/help_signs.h"

namespace sorvane {
namespace {

struct Face {
    const Sprite& lit;
    const Sprite& unlit;
};

struct Sign {
    std::string_view name;
    Face phone;
    Face keyboard;
    Face xbox;
    Face playstation;
    Face other;

    const Face& face_for(const GameState& game) const {
        // The phone comes before the console mode, so a mobile game shows the touch picture
        // whatever the mode says.
        if (game.mobile) return phone;
        switch (game.console_mode) {
        case ConsoleMode::windows: return game.keyboard_mode ? keyboard : xbox;
        case ConsoleMode::xbox_one: return xbox;
        case ConsoleMode::playstation: return playstation;
        default: return other;
        }
    }
};

constexpr Face any_stick{spr_help_sign_1, spr_help_sign_1_off};

// Rows must stay in the order of HelpSign::Lesson, which sign_for uses as the index.
constexpr Sign signs[] = {
    {"help_sign_1",
     {spr_help_sign_1_mob, spr_help_sign_1_mob_off},
     {spr_help_sign_1_keyboard, spr_help_sign_1_keyboard_off},
     any_stick,
     any_stick,
     any_stick},
    {"help_sign_2",
     {spr_help_sign_2_mob, spr_help_sign_2_mob_off},
     {spr_help_sign_2_keyboard, spr_help_sign_2_keyboard_off},
     {spr_help_sign_2_xb, spr_help_sign_2_off_xb},
     {spr_help_sign_2_ps, spr_help_sign_2_off_ps},
     {spr_help_sign_2, spr_help_sign_2_off}},
    {"help_sign_3",
     {spr_help_sign_3_mob, spr_help_sign_3_mob_off},
     {spr_help_sign_3_keyboard, spr_help_sign_3_keyboard_off},
     {spr_help_sign_3_xb, spr_help_sign_3_off_xb},
     {spr_help_sign_3_ps, spr_help_sign_3_off_ps},
     {spr_help_sign_3, spr_help_sign_3_off}},
};

const Sign& sign_for(HelpSign::Lesson lesson) {
    return signs[static_cast<std::size_t>(lesson)];
}

} // namespace

HelpSign::HelpSign(Lesson taught)
    : Actor(sign_for(taught).other.unlit), name(sign_for(taught).name), lesson(taught) {}

void HelpSign::on_create() {
    create<HelpSignOverlay>(position(), depth - 1);
    show(sign_for(lesson).face_for(game()).unlit);
}

void HelpSign::step() {
    // Chosen anew at each step, so a lit sign follows a switch between keyboard and pad. An unlit
    // one keeps its first picture.
    if (lit) show(sign_for(lesson).face_for(game()).lit);
}

void HelpSign::on_hero_emerging() {
    lit = true;
    step();
}

HelpSignOverlay::HelpSignOverlay() : Actor(spr_help_sign_overlay) {}

void HelpSignOverlay::step() {
    // Both tests are needed, since the resting picture could also be on its last frame.
    if (shows(spr_help_sign_overlay_turn_on) && on_last_frame()) remove();
}

void HelpSignOverlay::on_hero_emerging() {
    replay(spr_help_sign_overlay_turn_on);
}

} // namespace sorvane
