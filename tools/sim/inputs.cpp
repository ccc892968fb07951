/*
 * Turns the text of an inputs file into stretches of held controls and events, and back again.
 * Each line is cut at '#', then read as a frame count followed by words, which add_word tries in
 * turn as a key, a touch, an event and a pad control. The same word tables serve both directions,
 * so a word added to a table is read and written alike. Formatting writes the words in a fixed
 * order, and the joining of lines relies on that.
 */
#include "sim/inputs.h"

#include <map>
#include <sstream>

#include "platform/text_file.h"
#include "sim/parse.h"

namespace sorvane::sim {
namespace {

using What = ConsoleEvent::What;

constexpr double farthest_touch = 10'000;
// The largest real inputs, the run of the whole game, are 174 KiB; the fuzzer's longest run, a million frames
// of random presses, prints under 1 MiB.
constexpr std::size_t largest_inputs_file = 16 * mebibyte;

const std::map<std::string_view, Key> key_words{
    {"left", Key::left},   {"right", Key::right}, {"up", Key::up},         {"down", Key::down},
    {"space", Key::space}, {"enter", Key::enter}, {"escape", Key::escape}, {"p", Key::p},
    {"t", Key::t},         {"other", Key::other},
};

const std::map<std::string_view, PadButton> button_words{
    {"face1", PadButton::face1},
    {"face2", PadButton::face2},
    {"face3", PadButton::face3},
    {"face4", PadButton::face4},
    {"left", PadButton::left},
    {"right", PadButton::right},
    {"up", PadButton::up},
    {"down", PadButton::down},
    {"start", PadButton::start},
    {"select", PadButton::select},
    {"left_shoulder", PadButton::left_shoulder},
    {"right_shoulder", PadButton::right_shoulder},
    {"left_trigger", PadButton::left_trigger},
    {"right_trigger", PadButton::right_trigger},
    {"left_stick", PadButton::left_stick},
    {"right_stick", PadButton::right_stick},
};

const std::map<std::string_view, What> event_words{
    {"plug", What::plug},
    {"unplug", What::unplug},
    {"sign_in", What::sign_in},
    {"sign_out", What::sign_out},
    {"dismiss_picker", What::dismiss_picker},
    {"suspend", What::suspend},
    {"resume", What::resume},
    {"storage_fails", What::storage_fails},
    {"storage_works", What::storage_works},
};

// "pad2=start" has the name "pad", the slot 2 and the value "start".
struct Word {
    // Only one final digit is taken as the slot, and a name without one means slot 0. In
    // "pad12=up" the name is "pad1", which no control matches, so the word is refused.
    explicit Word(std::string_view text) {
        std::tie(name, value) = split(text, '=');
        if (name.empty() || name.back() < '0' || name.back() > '9') return;
        slot = name.back() - '0';
        name.remove_suffix(1);
    }

    std::string_view name;
    int slot = 0;
    std::string_view value;
};

std::optional<Vec2> parse_point(std::string_view text, double limit) {
    const auto [x_text, y_text] = split(text, ',');
    const auto x = parse_number<double>(x_text);
    const auto y = parse_number<double>(y_text);
    if (!x || !y || std::abs(*x) > limit || std::abs(*y) > limit) return std::nullopt;
    return Vec2{*x, *y};
}

bool add_touch(const Word& word, InputFrame& held) {
    const auto at = parse_point(word.value, farthest_touch);
    if (!at || word.slot >= touch_points) return false;
    held.touches[word.slot] = {.down = true, .at = *at};
    return true;
}

bool add_pad_control(const Word& word, PadState& pad) {
    if (word.name == "pad" && button_words.contains(word.value))
        pad.buttons.set(button_words.at(word.value));
    else if (const auto tilt = parse_point(word.value, 1); word.name == "stick" && tilt)
        pad.stick = *tilt;
    else
        return false;
    // Any control marks its pad as connected, so "stick1=0,0" says that pad 1 is there with
    // nothing held.
    pad.connected = true;
    return true;
}

// False if the word means nothing.
bool add_word(std::string_view text, Stretch& stretch) {
    // Keys are matched as whole words, so a bare "left" is the key and "pad=left" the button.
    if (key_words.contains(text)) {
        stretch.held.keys.set(key_words.at(text));
        return true;
    }
    const Word word(text);
    // Touches have a limit of their own, so they are handled before the slot is checked against
    // the pads.
    if (word.name == "touch") return add_touch(word, stretch.held);
    if (word.slot >= pad_slots) return false;
    // An event with a value, as in "plug=1", falls through to the pad controls and is refused
    // there.
    if (event_words.contains(word.name) && word.value.empty()) {
        stretch.events.push_back({event_words.at(word.name), word.slot});
        return true;
    }
    return add_pad_control(word, stretch.held.pads[word.slot]);
}

std::optional<Stretch> parse_line(std::string_view line, const std::string& place) {
    std::istringstream words(std::string(split(line, '#').first));
    std::string word;
    if (!(words >> word)) return std::nullopt;

    // Text that is not a whole number becomes -1 and is refused below with the negative counts,
    // while 0 is allowed.
    Stretch stretch{.frames = parse_number<int>(word).value_or(-1)};
    // Captures `word` by reference, so the message names the word being read at the time of the
    // throw.
    const auto word_is_not = [&](const char* what) {
        return std::runtime_error(place + ": '" + word + "' is not " + what);
    };
    if (stretch.frames < 0) throw word_is_not("a number of frames");
    while (words >> word) {
        if (!add_word(word, stretch)) throw word_is_not("a key, pad control, touch or event");
    }
    return stretch;
}

// Slot 0 is written without a digit, which reads back as 0.
std::string with_slot(std::string_view name, int slot) {
    return " " + std::string(name) + (slot > 0 ? std::to_string(slot) : "");
}

std::string text_of(Vec2 point) {
    std::ostringstream text;
    text << '=' << point.x << ',' << point.y;
    return text.str();
}

std::string words_of(const PadState& pad, int slot) {
    std::string words;
    for (const auto& [word, button] : button_words) {
        if (pad.buttons.has(button)) words += with_slot("pad", slot) + "=" + std::string(word);
    }
    // A connected pad with no button held and a centred stick would otherwise vanish from the
    // text; in slot 1 it is written " stick1=0,0".
    const bool unmentioned = pad.connected && words.empty();
    return pad.stick != Vec2{} || unmentioned ? words + with_slot("stick", slot) + text_of(pad.stick) : words;
}

std::string words_of(const Stretch& stretch) {
    std::string words;
    for (const ConsoleEvent event : stretch.events) {
        for (const auto& [word, what] : event_words) {
            if (what == event.what) words += with_slot(word, event.pad);
        }
    }
    for (const auto& [word, key] : key_words) {
        if (stretch.held.keys.has(key)) words.append(" ").append(word);
    }
    for (int slot = 0; slot < pad_slots; ++slot) words += words_of(stretch.held.pads[slot], slot);
    for (int slot = 0; slot < touch_points; ++slot) {
        const TouchState& touch = stretch.held.touches[slot];
        if (touch.down) words += with_slot("touch", slot) + text_of(touch.at);
    }
    return words;
}

} // namespace

long long length_of(const Inputs& inputs) {
    long long frames = 0;
    for (const Stretch& stretch : inputs) frames += stretch.frames;
    return frames;
}

// Cuts the stretch in which the limit falls and keeps its events: 15 frames of stretches of 10 and
// 20 give 10 and 5. A stretch of 0 frames just after the limit is dropped with its events.
Inputs first_frames(const Inputs& inputs, long long frames) {
    Inputs beginning;
    for (auto stretch = inputs.begin(); stretch != inputs.end() && frames > 0; ++stretch) {
        beginning.push_back(*stretch);
        beginning.back().frames = static_cast<int>(std::min<long long>(stretch->frames, frames));
        frames -= stretch->frames;
    }
    return beginning;
}

std::string format_inputs(const Inputs& inputs) {
    std::string text;
    for (auto stretch = inputs.begin(); stretch != inputs.end();) {
        const std::string words = words_of(*stretch);
        long long frames = stretch->frames;
        // A stretch with events cannot join the line before it, since its events come just before
        // its own first frame. Nor does a plain one after it join, as the event words make their
        // texts differ. Otherwise 10 and then 5 frames of "left" become "15 left".
        while (++stretch != inputs.end() && stretch->events.empty() && words_of(*stretch) == words)
            frames += stretch->frames;
        text += std::to_string(frames) + words + '\n';
    }
    return text;
}

Inputs parse_inputs(std::string_view text, std::string_view file) {
    Inputs inputs;
    // Blank and comment lines are counted too, so that an error names the line as an editor shows
    // it.
    for (int number = 1; !text.empty(); ++number) {
        const auto [line, rest] = split(text, '\n');
        if (auto stretch = parse_line(line, std::string(file) + ":" + std::to_string(number)))
            inputs.push_back(std::move(*stretch));
        text = rest;
    }
    return inputs;
}

InputsFile read_inputs_file(const std::filesystem::path& file) {
    InputsFile read{.text = read_text_file(file, largest_inputs_file, "a file of inputs")};
    read.inputs = parse_inputs(read.text, file.string());
    // Lines of 0 frames alone are refused like an empty file.
    if (length_of(read.inputs) == 0) throw std::runtime_error(file.string() + ": holds no frames");
    return read;
}

Inputs load_inputs(const std::filesystem::path& file) {
    return read_inputs_file(file).inputs;
}

} // namespace sorvane::sim
