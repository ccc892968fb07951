/*
 * Runs one conversation, from opening it to telling the opener that it is over. open_dialog splits
 * the text into turns, and start_turn wraps the current one into a fresh Typewriter and moves the
 * strip, portrait and arrow. The typing timer drives type, which reveals, sounds and animates,
 * while step watches confirm and moves on through pages and turns to close. current_paragraph sets
 * the turn, the speaker and the edge together, and an empty turns list means that no talk has
 * begun.
 */
#include "menus/dialog/dialog_box.h"

#include "art/menus/dialog.h"
#include "core/fonts.h"
#include "core/hero/tovrik.h"
#include "menus/controls.h"
#include "menus/dialog/portrait.h"
#include "menus/dialog/script.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr double tick_frames = seconds(0.033);
constexpr double flash_frames = 24;
constexpr double portrait_width = 96;
constexpr double letter_width = 16;
constexpr double upper_line_y = 18;
constexpr double line_pitch = 28;
constexpr double scroll_lift = 8;

void draw_line(Canvas& canvas, std::string_view line, Vec2 at) {
    std::string text(line);
    // The mark is dropped here and not from the lines, because the typewriter must still pass over
    // it for Voice to hear it.
    std::erase(text, rude_mark);
    canvas.text(fnt_dialog, text, at + Vec2{2, 2}, {.tint = colours::black});
    canvas.text(fnt_dialog, text, at);
}

} // namespace

void DialogBox::open_dialog(std::string_view dialog_text, const Speaker& character_1,
                            const Speaker& character_2, Ref<Talker> opener) {
    if (going()) return;
    turns = split_turns(dialog_text);
    // Addresses are kept, so both speakers must outlive the box.
    characters = {&character_1, &character_2};
    the_parent = opener;

    game().dialog_box_open = true;
    stop_motors(*this);
    if (Tovrik* tovrik = hero()) tovrik->stand_still();

    portrait = create<Portrait>({}, 0, character_1);
    down_arrow = create<ScreenPicture>({}, -3, spr_down_arrow, "down_arrow");
    typing_timer.arm(seconds(0.018));
    flash_timer.arm(flash_frames);
    start_turn();
}

double DialogBox::margin() const {
    return 2 * to_pixel(game().screen_width * 0.0714 / 2);
}

void DialogBox::start_turn() {
    // The portrait and two margins are taken off first: a screen 1344 wide with a margin of 96
    // leaves (1344 - 96 - 192) / 16 = 66 letters.
    const int line_limit = round_down((game().screen_width - portrait_width - 2 * margin()) / letter_width);
    typewriter = Typewriter(wrap_lines(turns[current_paragraph], line_limit));
    voice.start_turn();
    page_down_flash = false;

    // Odd turns go to the top, in step with speaker(), so the second character talks there.
    const bool top = current_paragraph % 2 == 1;
    const double height = spr_dialog_box.height;
    place_at({margin() / 2, top ? margin() / 2 : game().screen_height - height - margin() / 2});
    get(portrait)->present(speaker());
    get(portrait)->place_at(position());
    get(down_arrow)->place_at(position() + Vec2{width() - 32, height - 24});
    get(down_arrow)->visible = false;
}

void DialogBox::run_timers() {
    if (due(typing_timer)) {
        typing_timer.arm(tick_frames);
        type();
    }
    if (due(flash_timer)) {
        flash_timer.arm(flash_frames);
        page_down_flash = !page_down_flash;
    }
    sick_cues.run_timers(*this);
}

void DialogBox::type() {
    const std::optional<char> letter = typewriter.tick();
    if (letter) voice.follow(*letter);

    const bool waiting = typewriter.typed_out() && !typewriter.scrolling();
    get(down_arrow)->visible = waiting && !page_down_flash && !(last_turn() && typewriter.on_last_page());
    animate_speaker();

    // The stagger reveals a character on alternate ticks, about one in 0.066 seconds; with confirm
    // held, each tick reveals one.
    if (!typewriter.typed_out() && (character_count_stagger || button_is_down)) {
        typewriter.reveal();
        // The tick that ends a scroll can reveal without giving a letter.
        if (letter) pronounce(*letter);
    }
    character_count_stagger = !character_count_stagger;
}

void DialogBox::pronounce(char letter) {
    if (voice.takes_breath(letter)) return;
    // The sick child must not reach say(), because the table of voice names has no entry for it.
    if (speaker().voice == VoiceSet::sick_child) {
        sick_cues.on_reveal(*this);
    } else if (const Sound* blip = voice.say(letter, speaker().voice)) {
        play(*blip);
    }
}

void DialogBox::animate_speaker() {
    Portrait& face = *get(portrait);
    const bool sick = speaker().voice == VoiceSet::sick_child;
    // This must come before set_speaking: the face still speaking on a typed-out page marks the
    // moment of the change, so the children recover once and not on each later tick.
    if (sick && face.speaking() && typewriter.typed_out()) {
        for (SickChild& child : all<SickChild>()) child.recover();
    }
    face.set_speaking(!typewriter.typed_out() && (!sick || sick_cues.puke()));
}

void DialogBox::step() {
    if (!going()) return;
    const int pad = game().playing_index;
    const PadButton confirm = confirm_button(game());
    const bool pressed = input().pressed(Key::space) || input().pressed(pad, confirm) || tapped(*this);
    const bool held =
        input().held(Key::space) || input().held(pad, confirm) || (game().mobile && input().touch_held());

    const bool fresh = pressed && !button_is_down;
    // The hold counts only if its press was seen here, so a button held since before the talk
    // neither speeds it up nor advances it.
    button_is_down = held && (button_is_down || pressed);
    if (fresh) advance_dialog();
}

void DialogBox::advance_dialog() {
    if (!typewriter.typed_out() || typewriter.scrolling()) return;
    animate_speaker(); // a page can be dismissed before the next tick has seen it typed out
    if (!typewriter.on_last_page()) {
        typewriter.next_page();
        get(down_arrow)->visible = false;
    } else if (last_turn()) {
        close();
    } else {
        // This needs the old current_paragraph, since speaker() is derived from it.
        if (speaker().voice == VoiceSet::sick_child) sick_cues.on_turn_end();
        ++current_paragraph;
        start_turn();
    }
}

void DialogBox::close() {
    discard(portrait);
    discard(down_arrow);
    // Cleared before the callback, because an opener that starts another talk there sets it again.
    game().dialog_box_open = false;
    if (Talker* opener = get(the_parent)) opener->continue_after_dialog();
    stop_motors(*this);
    remove();
}

void DialogBox::draw_screen(Canvas& canvas) const {
    if (!typewriter.begun()) return;
    draw_strip(canvas);
    const double lift = typewriter.scrolling() ? scroll_lift : 0;
    const Vec2 upper = position() + Vec2{portrait_width + margin() / 2, upper_line_y - lift};
    draw_line(canvas, typewriter.upper_text(), upper);
    draw_line(canvas, typewriter.lower_text(), upper + Vec2{0, line_pitch});
}

void DialogBox::draw_strip(Canvas& canvas) const {
    const double end = spr_dialog_box_left.width;
    canvas.sprite(spr_dialog_box_left, 0, position());
    canvas.sprite(spr_dialog_box, 0, position() + Vec2{end, 0},
                  {.xscale = (width() - 2 * end) / spr_dialog_box.width});
    canvas.sprite(spr_dialog_box_right, 0, position() + Vec2{width() - end, 0});
}

} // namespace sorvane
