#pragma once

#include "core/actor.h"
#include "menus/dialog/sick_cues.h"
#include "menus/dialog/speakers.h"
#include "menus/dialog/talker.h"
#include "menus/dialog/typewriter.h"
#include "menus/dialog/voice.h"

namespace sorvane {

class Portrait;
class ScreenPicture;

// The strip through which characters talk. It carries one conversation, and changes edge at every turn.
class DialogBox final : public Actor {
public:
    static constexpr std::string_view name = "dialog_box";

    void run_timers() override;
    void step() override;
    void draw_screen(Canvas& canvas) const override;

    void open_dialog(std::string_view dialog_text, const Speaker& character_1, const Speaker& character_2,
                     Ref<Talker> opener);

    const Typewriter& page() const { return typewriter; }
    const Speaker& speaker() const { return *characters[current_paragraph % 2]; }

private:
    bool going() const { return !turns.empty(); }
    bool last_turn() const { return current_paragraph + 1 == turns.size(); }
    double margin() const;
    double width() const { return game().screen_width - margin(); }

    void start_turn();
    void type();
    void pronounce(char letter);
    void animate_speaker();
    void advance_dialog();
    void close();
    void draw_strip(Canvas& canvas) const;

    std::vector<std::string> turns;
    std::array<const Speaker*, 2> characters{};
    std::size_t current_paragraph = 0;
    Ref<Talker> the_parent;
    Ref<Portrait> portrait;
    Ref<ScreenPicture> down_arrow;

    Typewriter typewriter;
    Voice voice;
    SickCues sick_cues;
    bool character_count_stagger = false; // only every other tick types, unless confirm is held
    bool button_is_down = false;
    bool page_down_flash = false;
    Timer typing_timer;
    Timer flash_timer;
};

// Starts a talk of turns separated by "|", in which the two characters alternate. The opener is a Talker.
template <class Opener>
void open_dialog(Opener& opener, std::string_view dialog_text, const Speaker& character_1,
                 const Speaker& character_2) {
    opener.template create<DialogBox>({}, layer::front_top)
        .open_dialog(dialog_text, character_1, character_2, opener);
}

} // namespace sorvane
