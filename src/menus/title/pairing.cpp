/*
 * Decides which pad leads the game and, on Xbox One, which user it belongs to. An open account
 * picker takes all attention until it is answered; otherwise the pads are searched before pairing
 * and followed after it. Nothing here clears paired_, so once a user is paired the search does not
 * come back.
 */
#include "menus/title/pairing.h"

#include "menus/controls.h"

namespace sorvane {
namespace {

constexpr PadButton change_user_button = PadButton::face4;

Xbox& xbox_of(const Actor& title) {
    return *title.world().services().xbox;
}

} // namespace

bool Pairing::read_pads(Actor& title) {
    if (showing_account_picker_) {
        take_picker_answer(title);
        return false;
    }
    return paired_ ? follow_player(title) : find_player(title);
}

bool Pairing::find_player(Actor& title) {
    for (int pad = 0; pad < pad_slots; ++pad) {
        if (!title.input().released(pad, confirm_button(title.game()))) continue;
        if (title.game().console_mode != ConsoleMode::xbox_one) {
            title.game().playing_index = pad;
            // Away from Xbox One there is nothing to pair, so the same release both picks the pad
            // and starts the game.
            return true;
        }
        // Here the first release only pairs or opens the picker; it takes another one, seen by
        // follow_player, to start.
        if (const std::optional<XboxUser> user = xbox_of(title).user_of_pad(pad)) {
            xbox_of(title).register_for_statistics(*user);
            pair(title, pad, *user);
        } else {
            open_picker(title, pad);
        }
        break;
    }
    return false;
}

bool Pairing::follow_player(Actor& title) {
    const Input& input = title.input();
    GameState& game = title.game();
    if (input.released(game.playing_index, PadButton::face1)) return true;
    if (input.released(game.playing_index, change_user_button)) open_picker(title, game.playing_index);

    // Other pads count only while the playing one is disconnected. The condition is tested again
    // after each takeover, so a connected successor ends the search.
    for (int pad = 0; pad < pad_slots && !input.connected(game.playing_index); ++pad) {
        if (!input.released(pad, PadButton::face1) && !input.released(pad, change_user_button)) continue;
        // A pad of the same user takes over quietly; one with another user, or none, has to go
        // through the picker.
        if (xbox_of(title).user_of_pad(pad) != game.active_user) {
            open_picker(title, pad);
            break;
        }
        title.world().services().system->debug_log("pad disconnected button pressed");
        game.playing_index = pad;
    }
    return false;
}

void Pairing::open_picker(Actor& title, int pad) {
    xbox_of(title).show_account_picker(pad);
    showing_account_picker_ = true;
}

void Pairing::take_picker_answer(Actor& title) {
    const std::optional<AccountChoice> choice = xbox_of(title).poll_account_picker();
    // No answer yet, so the picker stays open. An answer without a user closes it and leaves any
    // earlier pairing as it was.
    if (!choice) return;
    showing_account_picker_ = false;
    if (choice->user) pair(title, choice->pad, *choice->user);
}

void Pairing::pair(Actor& title, int pad, XboxUser user) {
    paired_ = true;
    gamer_picture_ = xbox_of(title).gamer_picture(user, 64);

    GameState& game = title.game();
    game.playing_index = pad;
    game.active_user = user;
    game.display_name = xbox_of(title).gamer_name(user);
    game.xbox_signed_in = true;
}

} // namespace sorvane
