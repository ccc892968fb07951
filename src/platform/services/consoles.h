#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

struct Sprite;

enum class XboxUser : int {};

struct AccountChoice {
    int pad = 0;
    std::optional<XboxUser> user{}; // none if the picker was dismissed
};

class Xbox {
public:
    virtual ~Xbox() = default;

    virtual std::optional<XboxUser> user_of_pad(int /*pad*/) const { return XboxUser{}; }
    virtual bool signed_in(XboxUser) const { return true; }
    virtual std::string gamer_name(XboxUser) const { return {}; }
    // Null if the user has none.
    virtual const Sprite* gamer_picture(XboxUser, int /*size*/) const { return nullptr; }

    virtual void show_account_picker(int /*pad*/) {}
    // Gives the open picker's answer once, when the player has closed it.
    virtual std::optional<AccountChoice> poll_account_picker() { return std::nullopt; }

    virtual void register_for_statistics(XboxUser) {}
    virtual void set_achievement_progress(XboxUser, std::string_view /*id*/, int /*percent*/) {}

    virtual bool suspending() const { return false; }
    virtual void acknowledge_suspend() {}
};

struct NetworkTitle {
    std::string id{};
    std::string secret{};
    std::string passphrase{};
};

class PlayStation {
public:
    virtual ~PlayStation() = default;

    virtual void load_network_modules() {}
    virtual void start_network(const NetworkTitle&) {}
    virtual void set_up_trophies(int /*pad*/) {}
    virtual void unlock_trophy(int /*pad*/, int /*trophy*/) {}
};

struct ControllerSupport {
    int style_mask = 0;
    int joy_con_hold_type = 0;
    int handheld_activation_mode = 0;
    bool single_player_only = false;
};

struct PadEvent {
    enum class Change { discovered, lost };

    Change change = Change::discovered;
    int pad = 0;
};

struct JoyCons {
    bool left = false;
    bool right = false;
};

class SwitchConsole {
public:
    virtual ~SwitchConsole() = default;

    virtual void set_up_controllers(const ControllerSupport&) {}
    virtual void commit_save_data() {}

    // The oldest event not yet polled.
    virtual std::optional<PadEvent> poll_pad_event() { return std::nullopt; }
    // "Handheld", "Pro Controller", "Joy-Con", "Joy-Con (L)" or "Joy-Con (R)".
    virtual std::string pad_description(int /*pad*/) const { return {}; }
    virtual JoyCons attached_joy_cons(int /*pad*/) const { return {}; }
};

class PcStore {
public:
    virtual ~PcStore() = default;

    virtual void run_callbacks() {}
    virtual bool has_achievement(std::string_view /*name*/) const { return false; }
    virtual void unlock_achievement(std::string_view /*name*/) {}
};

} // namespace sorvane
