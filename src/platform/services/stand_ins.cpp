/*
 * Keeps the services' effects in memory, where they can be looked up or set by hand. Calls add to
 * plain containers such as started, files and achievements. Storage requests are answered at once
 * but handed out by ticket through poll, and pad events and the account picker's answer likewise
 * wait until polled.
 */
#include "platform/services/stand_ins.h"

#include <algorithm>
#include <utility>

namespace sorvane {

void AudioStandIn::play(const Sound& sound) {
    started.push_back(sound.name);
}

void AudioStandIn::loop(const Sound& sound) {
    // Looping a sound that already loops records nothing; after a stop it counts as started again.
    if (loops_.insert(sound.name).second) started.push_back(sound.name);
}

void AudioStandIn::stop(const Sound& sound) {
    loops_.erase(sound.name);
    stopped.push_back(sound.name);
}

void AudioStandIn::stop_all() {
    loops_.clear();
    ++stop_alls;
}

void AudioStandIn::set_gain(const Sound& sound, double gain) {
    gains_[sound.name] = gain;
}

int AudioStandIn::plays(const Sound& sound) const {
    return static_cast<int>(std::ranges::count(started, sound.name));
}

// A sound whose gain was never set has 1. Stopping a sound does not reset its gain.
double AudioStandIn::gain(const Sound& sound) const {
    return gains_.contains(sound.name) ? gains_.at(sound.name) : 1;
}

StorageTicket StorageStandIn::save(std::string_view file, std::string_view bytes) {
    ++saves;
    // A failed save still counts in saves but leaves the files as they were.
    if (!save_failure) files[std::string(file)] = bytes;
    return answer(StorageOperation::save, {save_failure.value_or(StorageStatus::done)});
}

StorageTicket StorageStandIn::load(std::string_view file) {
    ++loads;
    if (load_failure) return answer(StorageOperation::load, {*load_failure});
    const auto bytes = read_now(file);
    return answer(StorageOperation::load,
                  {bytes ? StorageStatus::done : StorageStatus::missing, bytes.value_or("")});
}

StorageTicket StorageStandIn::set_aside(std::string_view file) {
    // The entry is renamed and put back without copying its bytes. While it is out, files does not
    // contain the old name.
    auto entry = files.extract(std::string(file));
    if (!entry) return answer(StorageOperation::set_aside, {StorageStatus::missing});
    entry.key() = aside_name(file, [this](const std::string& name) { return files.contains(name); });
    files.insert(std::move(entry));
    return answer(StorageOperation::set_aside, {});
}

std::optional<StorageAnswer> StorageStandIn::poll(StorageTicket ticket) {
    // Held answers stay queued and can be polled once the flag is cleared.
    if (hold_answers) return std::nullopt;
    // Extracting gives an answer once; a second poll finds none, as for an unknown ticket.
    auto entry = answers_.extract(ticket.id);
    if (!entry) return std::nullopt;
    return std::move(entry.mapped());
}

std::optional<std::string> StorageStandIn::read_now(std::string_view file) {
    const auto found = files.find(file);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

void StorageStandIn::create_if_missing(std::string_view file) {
    files.try_emplace(std::string(file));
}

StorageTicket StorageStandIn::answer(StorageOperation operation, StorageAnswer answer) {
    answers_[++last_id_] = std::move(answer);
    return {operation, last_id_};
}

std::optional<XboxUser> XboxStandIn::user_of_pad(int pad) const {
    const auto found = pad_users.find(pad);
    if (found == pad_users.end() || !signed_in(found->second)) return std::nullopt;
    return found->second;
}

std::string XboxStandIn::gamer_name(XboxUser user) const {
    return "Player " + std::to_string(static_cast<int>(user));
}

std::optional<AccountChoice> XboxStandIn::poll_account_picker() {
    return std::exchange(choice_, std::nullopt);
}

void XboxStandIn::set_achievement_progress(XboxUser user, std::string_view id, int percent) {
    // Progress of 99 leaves no trace, and reporting 100 twice adds the name twice.
    if (percent >= 100) achievements[user].emplace_back(id);
}

void XboxStandIn::sign_in(XboxUser user, int pad) {
    users.insert(user);
    pad_users[pad] = user;
}

void XboxStandIn::answer_picker(std::optional<XboxUser> user) {
    if (!picker_open_for) return;
    // A dismissed picker signs nobody in but still gives a choice, with the pad and no user. The
    // pad is read before the reset that closes the picker.
    if (user) sign_in(*user, *picker_open_for);
    choice_ = {*picker_open_for, user};
    picker_open_for.reset();
}

std::optional<PadEvent> SwitchStandIn::poll_pad_event() {
    if (events_.empty()) return std::nullopt;
    const PadEvent event = events_.front();
    events_.pop_front();
    return event;
}

void SwitchStandIn::discover_pad(int pad, std::string description, JoyCons attached) {
    slots_[pad] = {std::move(description), attached};
    events_.push_back({PadEvent::Change::discovered, pad});
}

void SwitchStandIn::lose_pad(int pad, JoyCons still_attached) {
    // Only the Joy-Cons change, so the description from the discovery stays.
    slots_[pad].joy_cons = still_attached;
    events_.push_back({PadEvent::Change::lost, pad});
}

bool PcStoreStandIn::has_achievement(std::string_view name) const {
    return std::ranges::find(achievements, name) != achievements.end();
}

std::vector<std::string> StandIns::achievements() const {
    std::vector<std::string> all = pc_store.achievements;
    // An achievement that two users have is listed twice. Trophies have only numbers, so trophy 7
    // is listed as the text 7.
    for (const auto& [user, ids] : xbox.achievements) all.insert(all.end(), ids.begin(), ids.end());
    for (const auto& [pad, trophies] : playstation.trophies) {
        for (const int trophy : trophies) all.push_back(std::to_string(trophy));
    }
    return all;
}

} // namespace sorvane
