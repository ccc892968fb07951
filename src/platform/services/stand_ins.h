/*
 * Answers for the platform services out of plain fields, so that tests and the sim can run without
 * the real ones. Calls from the game add to a record, such as a list or a count, or read a field
 * that a test has set beforehand. What ends later is polled for: storage requests by their ticket,
 * the account picker's choice and pad events one at a time. StandIns owns one of each and hands
 * out their addresses as a single set of services.
 */
#pragma once

#include "platform/services/services.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

// Services for tests and the sim. Their public fields are what they were asked, and what they are told to
// answer.
namespace sorvane {

class AudioStandIn final : public Audio {
public:
    void play(const Sound& sound) override;
    void loop(const Sound& sound) override;
    void stop(const Sound& sound) override;
    void stop_all() override;
    void set_gain(const Sound& sound, double gain) override;

    // How often it was started, by `play` or `loop`.
    int plays(const Sound& sound) const;
    bool looping(const Sound& sound) const { return loops_.contains(sound.name); }
    double gain(const Sound& sound) const;

    std::vector<std::string_view> started;
    std::vector<std::string_view> stopped;
    int stop_alls = 0;

private:
    // Keyed by the text of a sound's name, so two Sound objects with the same name are one loop
    // here. The views own nothing: the text behind them has to outlive this object.
    std::set<std::string_view> loops_;
    std::map<std::string_view, double> gains_;
};

class HapticsStandIn final : public Haptics {
public:
    struct Motors {
        double left = 0;
        double right = 0;

        bool operator==(const Motors&) const = default;
    };
    struct HapticSound {
        int pad = 0;
        // A view, not a copy, so the text behind the sound's name has to outlive the record.
        std::string_view name;

        bool operator==(const HapticSound&) const = default;
    };

    // Overwrites the pad's last setting, so a rumble that has been turned off again reads as 0 and
    // 0, with no trace of its strength.
    void set_motors(int pad, double left, double right) override { motors[pad] = {left, right}; }
    void set_up_haptic_sounds(int pad) override { set_up_for.push_back(pad); }
    void play_haptic_sound(int pad, const Sound& sound) override { sounds.push_back({pad, sound.name}); }

    std::map<int, Motors> motors; // by pad
    std::vector<int> set_up_for;
    std::vector<HapticSound> sounds;
};

// Files in memory.
class StorageStandIn final : public Storage {
public:
    // Keeps only the latest group. SaveGroup holds views, so its texts must still exist when a
    // test reads them.
    void open_group(const SaveGroup& opened) override { group = opened; }
    StorageTicket save(std::string_view file, std::string_view bytes) override;
    StorageTicket load(std::string_view file) override;
    StorageTicket set_aside(std::string_view file) override;
    std::optional<StorageAnswer> poll(StorageTicket ticket) override;
    std::optional<std::string> read_now(std::string_view file) override;
    void create_if_missing(std::string_view file) override;

    // The transparent std::less<> lets a lookup take a string_view without building a string
    // first.
    std::map<std::string, std::string, std::less<>> files;
    std::optional<SaveGroup> group;
    int saves = 0;
    int loads = 0;

    std::optional<StorageStatus> save_failure; // while set, saves end so and write nothing
    std::optional<StorageStatus> load_failure;
    bool hold_answers = false; // while set, requests stay in flight

private:
    StorageTicket answer(StorageOperation operation, StorageAnswer answer);

    std::map<int, StorageAnswer> answers_;
    int last_id_ = 0;
};

class SystemStandIn final : public System {
public:
    OperatingSystem operating_system() const override { return kind; }
    Vec2 display_size() const override { return display; }
    bool paused() const override { return holding_game; }
    // Raises a flag and returns, so the caller runs on and a test can look at the state
    // afterwards.
    void quit() override { has_quit = true; }
    void debug_log(std::string_view line) override { log.emplace_back(line); }

    OperatingSystem kind = OperatingSystem::windows;
    Vec2 display{1920, 1080};
    bool holding_game = false;

    bool has_quit = false;
    std::vector<std::string> log;
};

// Starts with one user, signed in on pad 0. A pad is lost by leaving it out of the input.
class XboxStandIn final : public Xbox {
public:
    static constexpr XboxUser first_user{1};

    std::optional<XboxUser> user_of_pad(int pad) const override;
    bool signed_in(XboxUser user) const override { return users.contains(user); }
    std::string gamer_name(XboxUser user) const override;
    const Sprite* gamer_picture(XboxUser, int) const override { return picture; }
    // Notes the pad and returns; the choice comes later, through answer_picker. A second call
    // replaces the pad.
    void show_account_picker(int pad) override { picker_open_for = pad; }
    std::optional<AccountChoice> poll_account_picker() override;
    void register_for_statistics(XboxUser user) override { registered.push_back(user); }
    void set_achievement_progress(XboxUser user, std::string_view id, int percent) override;
    // Stays true from poll to poll, from the time a test sets the flag until the game acknowledges
    // it.
    bool suspending() const override { return suspend_pending; }
    void acknowledge_suspend() override { suspend_pending = false; }

    void sign_in(XboxUser user, int pad);
    // Takes the user out of users but leaves pad_users alone, so a pad's entry there still names
    // them.
    void sign_out(XboxUser user = first_user) { users.erase(user); }
    // Closes the open picker, choosing a user or none.
    void answer_picker(std::optional<XboxUser> user);

    std::set<XboxUser> users{first_user};
    std::map<int, XboxUser> pad_users{{0, first_user}};
    const Sprite* picture = nullptr;
    bool suspend_pending = false;

    std::optional<int> picker_open_for;
    std::vector<XboxUser> registered;
    std::map<XboxUser, std::vector<std::string>> achievements; // every grant of 100 percent

private:
    std::optional<AccountChoice> choice_;
};

class PlayStationStandIn final : public PlayStation {
public:
    void load_network_modules() override { modules_loaded = true; }
    void start_network(const NetworkTitle& title) override { network = title; }
    void set_up_trophies(int pad) override { trophy_pads.push_back(pad); }
    void unlock_trophy(int pad, int trophy) override { trophies[pad].push_back(trophy); }

    bool modules_loaded = false;
    std::optional<NetworkTitle> network;
    std::vector<int> trophy_pads;
    std::map<int, std::vector<int>> trophies; // by pad
};

class SwitchStandIn final : public SwitchConsole {
public:
    void set_up_controllers(const ControllerSupport& wanted) override { support = wanted; }
    void commit_save_data() override { ++commits; }
    std::optional<PadEvent> poll_pad_event() override;
    std::string pad_description(int pad) const override { return slot(pad).description; }
    JoyCons attached_joy_cons(int pad) const override { return slot(pad).joy_cons; }

    void discover_pad(int pad, std::string description, JoyCons attached = {true, true});
    void lose_pad(int pad, JoyCons still_attached = {});

    std::optional<ControllerSupport> support;
    int commits = 0;

private:
    struct Slot {
        std::string description;
        JoyCons joy_cons;
    };

    // Returns a copy because an unknown pad has no stored slot to refer to: it gets an empty
    // description and default Joy-Cons. The lookup adds no entry, as operator[] would.
    Slot slot(int pad) const { return slots_.contains(pad) ? slots_.at(pad) : Slot{}; }

    std::map<int, Slot> slots_;
    std::deque<PadEvent> events_;
};

class PcStoreStandIn final : public PcStore {
public:
    void run_callbacks() override { ++callback_runs; }
    bool has_achievement(std::string_view name) const override;
    // Appends without looking for duplicates, so an achievement unlocked twice is listed twice.
    void unlock_achievement(std::string_view name) override { achievements.emplace_back(name); }

    int callback_runs = 0;
    std::vector<std::string> achievements;
};

struct StandIns {
    AudioStandIn audio;
    HapticsStandIn haptics;
    StorageStandIn storage;
    SystemStandIn system;
    XboxStandIn xbox;
    PlayStationStandIn playstation;
    SwitchStandIn switch_console;
    PcStoreStandIn pc_store;

    // Gives the addresses of this object's own members, so the result is good only while this
    // StandIns lives and stays in place. A copy has members of its own and needs its own call.
    Services services() {
        return {&audio, &haptics, &storage, &system, &xbox, &playstation, &switch_console, &pc_store};
    }

    // What was granted, whatever the service: Xbox ids, trophy numbers and PC store names.
    std::vector<std::string> achievements() const;
};

} // namespace sorvane
