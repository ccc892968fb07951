/*
 * Turns the saved values into INI text and back. Both directions walk for_each_key, so a key's
 * name and place are given once, and the field's type picks the text_of or read overload. Reading
 * fills a copy that starts from defaults and the caller's lists; a rejected text leaves its field
 * alone, so those starting values are what bad or missing keys end up with. The copy replaces the
 * caller's values at the end, and the count of good keys helps decide whether the file was whole.
 */
#include "core/system/save_file.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/ini.h"

namespace sorvane {
namespace {

constexpr std::string_view section = "save1";

struct Range {
    double least;
    double most;
};

constexpr Range flag_range{0, 1};
// Zero is allowed here but not in level_range, so a progress value may say "no level yet" while a
// list entry may not.
constexpr Range progress_range{0, level_count};
constexpr Range level_range{1, level_count};
constexpr Range screen_x_range{-4096, 4096};
constexpr Range hundredths_range{0, std::numeric_limits<int>::max()};

// The file's keys in their order, for the writer and the reader alike.
template <class Values, class Visit>
void for_each_key(Values& values, Visit visit) {
    visit("highest_level", values.highest_level);
    visit("last_stage_played", values.last_stage_played);
    visit("sound_disabled", values.sound_disabled);
    visit("music_disabled", values.music_disabled);
    visit("vibrate", values.vibrate);
    visit("hard_mode", values.hard_mode);
    visit("direction_hint", values.direction_hint);
    visit("custom_direction_hint", values.custom_direction_hint);
    visit("custom_direction_hint_pos", values.custom_direction_hint_pos);
    visit("stars_list", values.stars_list);
    visit("hard_list", values.hard_list);
    visit("best_times", values.best_times);
    visit("best_times_h", values.best_times_h);
}

std::string text_of(const std::string& time) {
    return time;
}

// A bool promotes to int and so lands here, which writes a flag as 0 or 1.
std::string text_of(int number) {
    return std::to_string(number);
}

// Without a precision, to_chars writes the shortest digits that read back as the same double, and
// 32 characters are enough for any of them.
std::string text_of(double number) {
    std::array<char, 32> digits{};
    char* const start = digits.data();
    return {start, std::to_chars(start, start + digits.size(), number).ptr};
}

// Levels 3 and 7 become "3,7", and an empty list becomes an empty value.
template <std::ranges::range List>
std::string text_of(const List& list) {
    std::string text;
    for (const auto& entry : list) text += (text.empty() ? "" : ",") + text_of(entry);
    return text;
}

// Accepts a number only if it fills the whole text and lies in the range, both ends included;
// otherwise the value is not touched. A NaN fails the comparisons and is refused too.
template <class Number>
bool read_number(std::string_view text, Range range, Number& value) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    const bool in_range =
        error == std::errc{} && stop == end && number >= range.least && number <= range.most;
    // The range has to be checked before this cast, because converting a double that does not fit
    // is undefined. Casting there and back refuses fractions: 0.5 as a flag becomes true, which is
    // 1 and not 0.5.
    if (!in_range || static_cast<double>(static_cast<Number>(number)) != number) return false;
    value = static_cast<Number>(number);
    return true;
}

bool read_entry(std::string_view text, int& hundredths) {
    return read_number(text, hundredths_range, hundredths);
}

// Each character is held against the greatest one allowed in its place, so "09:59:99" passes while
// "20:00:00" fails on its first digit; a different length fails as well. The time is assigned
// before the check, so callers must pass a scratch value.
bool read_entry(std::string_view text, std::string& time) {
    constexpr std::string_view greatest_digits = "19:59:99";
    const auto fits = [](char given, char most) {
        return most == ':' ? given == ':' : given >= '0' && given <= most;
    };
    time = text;
    return std::ranges::equal(text, greatest_digits, fits);
}

// Each `read` tells whether all of its text was good.
bool read(std::string_view text, bool& flag) {
    return read_number(text, flag_range, flag);
}

bool read(std::string_view text, int& level) {
    return read_number(text, progress_range, level);
}

bool read(std::string_view text, double& screen_x) {
    return read_number(text, screen_x_range, screen_x);
}

// Every level in the list was earned by itself, so a bad one does not cost the others.
bool read(std::string_view text, std::vector<int>& levels) {
    const auto entries = split(text, ',');
    std::vector<int> good;
    for (const std::string_view entry : entries) {
        int level = 0;
        // A repeated level is skipped, and the shorter result then reports the text as not all
        // good: "3,3" yields just 3 and returns false.
        if (read_number(entry, level_range, level) && std::ranges::count(good, level) == 0)
            good.push_back(level);
    }
    // If no entry survives, the list keeps what it held before.
    if (!good.empty()) levels = good;
    return good.size() == entries.size();
}

// An entry belongs to a level only by its place, so this is all or nothing.
template <class Entry>
bool read(std::string_view text, std::array<Entry, level_count>& by_level) {
    const auto entries = split(text, ',');
    if (entries.size() != by_level.size()) return entries.empty();
    // Entries are gathered here first, so a bad one halfway through leaves by_level unchanged.
    std::array<Entry, level_count> taken{};
    for (std::size_t index = 0; index < taken.size(); ++index) {
        if (!read_entry(entries[index], taken[index])) return false;
    }
    by_level = taken;
    return true;
}

// A hand-edited list may name levels that hold no star, and those would count toward every star.
bool drop_starless_levels(std::vector<int>& stars) {
    return std::erase_if(stars, [](int level) { return !has_star(level); }) > 0;
}

SavedValues defaults_with_lists_of(const SavedValues& values) {
    SavedValues defaults;
    defaults.stars_list = values.stars_list;
    defaults.hard_list = values.hard_list;
    defaults.best_times = values.best_times;
    defaults.best_times_h = values.best_times_h;
    return defaults;
}

} // namespace

std::string write_save(const SavedValues& values) {
    std::string text = '[' + std::string(section) + "]\n";
    for_each_key(values, [&](const std::string& key, const auto& value) {
        text += key + '=' + text_of(value) + '\n';
    });
    return text + '\0';
}

SaveCondition read_save(std::string_view bytes, SavedValues& values) {
    // Without a zero byte, find gives npos and the whole input is taken as text.
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    const Ini ini(text);

    SavedValues loaded = defaults_with_lists_of(values);
    int good_keys = 0;
    for_each_key(loaded, [&](std::string_view key, auto& value) {
        if (const auto found = ini.find(section, key); found && read(*found, value)) ++good_keys;
    });
    const bool starless = drop_starless_levels(loaded.stars_list);
    // Needs the caller's old value, so it comes before the assignment below: with 8 in memory and
    // 5 in the file, 8 stays.
    loaded.highest_level = std::max(loaded.highest_level, values.highest_level);
    values = loaded;

    // Zero bytes after the text are accepted as padding, but anything else there marks the file as
    // damaged.
    const bool more_behind_the_end = bytes.find_first_not_of('\0', text.size()) != std::string_view::npos;
    return good_keys == ini.statements() && !starless && !more_behind_the_end ? SaveCondition::whole
                                                                              : SaveCondition::damaged;
}

} // namespace sorvane
