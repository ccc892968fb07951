/*
 * Finds rooms by file name and loads them on demand. The constructor only lists the paths; find()
 * reads a file the first time and hands out a pointer into rooms_, which stays good because a map
 * does not move its entries.
 */
#include "levels/room_library.h"

#include <stdexcept>

#include "levels/tmx.h"

namespace sorvane {

namespace fs = std::filesystem;

RoomLibrary::RoomLibrary(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + ": the rooms are missing");
    for (const fs::path& file : fs::recursive_directory_iterator(fs::canonical(folder))) {
        if (file.extension() != ".tmx") continue;
        // The folder is no part of the key, so a/Level1.tmx and b/Level1.tmx clash.
        const auto [entry, is_new] = files_.emplace(file.stem().string(), file);
        if (!is_new) throw std::runtime_error(file.string() + ": has the name of " + entry->second.string());
    }
}

std::string RoomLibrary::add(const fs::path& file) {
    return files_.insert_or_assign(file.stem().string(), file).first->first;
}

const Room* RoomLibrary::find(std::string_view name) const {
    const auto file = files_.find(name);
    if (file == files_.end()) return nullptr;

    // Held while loading too, so two threads cannot read the same room twice.
    const std::scoped_lock lock(rooms_lock_);
    auto room = rooms_.find(name);
    if (room == rooms_.end()) room = rooms_.emplace(name, load_room(file->second)).first;
    return &room->second;
}

std::vector<std::string> RoomLibrary::names() const {
    std::vector<std::string> names;
    names.reserve(files_.size());
    for (const auto& [name, file] : files_) names.push_back(name);
    return names;
}

} // namespace sorvane
