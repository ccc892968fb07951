#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

enum class StorageOperation { save, load, set_aside };

// Names a request in flight. A plain value, so the world can keep it.
struct StorageTicket {
    StorageOperation operation = StorageOperation::save;
    int id = 0;

    bool operator==(const StorageTicket&) const = default;
};

enum class StorageStatus {
    done,
    missing,    // there is no such file
    unreadable, // there is one, but its bytes cannot be had, or it is no plain file, or too large to be ours
    cancelled,
    out_of_space,
    failed,
};

struct StorageAnswer {
    StorageStatus status = StorageStatus::done;
    std::string bytes{}; // of a load
};

// The fullest save the game writes is under 2 KiB, and a settings file holds a few short lines: a file larger
// than this is none of ours, however it was edited, and is unreadable without being read.
inline constexpr std::size_t largest_player_file = 64 * 1024;

// What a console's save service is told about a save or a load.
struct SaveGroup {
    std::string_view name;
    std::string_view slot_title;
    bool show_dialog = false;
    int pad = 0;
    // These two are for saves alone.
    int slot_size = 0;
    std::string_view subtitle{};
};

// The player's files. Requests are carried out in order, and each answer waits until it is polled.
// This base holds no file and forgets what it is given.
class Storage {
public:
    virtual ~Storage() = default;

    // The group of the next request. A system without groups just writes and reads the file.
    virtual void open_group(const SaveGroup& /*group*/) {}
    // Replaces the file whole or not at all. A link to a file kept elsewhere stays a link.
    virtual StorageTicket save(std::string_view /*file*/, std::string_view /*bytes*/) {
        return {StorageOperation::save};
    }
    virtual StorageTicket load(std::string_view /*file*/) { return {StorageOperation::load}; }
    // Keeps a damaged file under another name (see `aside_name`), out of the next save's way.
    virtual StorageTicket set_aside(std::string_view /*file*/) { return {StorageOperation::set_aside}; }
    // Gives a request's answer once, when it is ready.
    virtual std::optional<StorageAnswer> poll(StorageTicket ticket) {
        // What is forgotten was never saved.
        return StorageAnswer{ticket.operation == StorageOperation::save ? StorageStatus::failed
                                                                        : StorageStatus::missing};
    }

    // For the small platform file, which start-up needs within its frame. What stands in its place and cannot
    // be read as one is set aside first, as a damaged save is, and the file counts as missing.
    virtual std::optional<std::string> read_now(std::string_view /*file*/) { return std::nullopt; }
    virtual void create_if_missing(std::string_view /*file*/) {}
};

// The first of "<file>.damaged", "<file>.damaged2", ... that is not taken.
template <class Taken>
std::string aside_name(std::string_view file, Taken taken) {
    const std::string stem = std::string(file) + ".damaged";
    std::string name = stem;
    for (int number = 2; taken(name); ++number) name = stem + std::to_string(number);
    return name;
}

} // namespace sorvane
