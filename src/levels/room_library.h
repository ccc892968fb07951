#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/world/room.h"

namespace sorvane {

// The .tmx files under a folder, by name. Each is read when first asked for, and kept.
// Mistakes are thrown as std::runtime_error, in one line that names the file.
class RoomLibrary final : public RoomSource {
public:
    explicit RoomLibrary(const std::filesystem::path& folder);

    // Takes in a file from elsewhere, in place of any room of its name, which it returns.
    // Call it before any room is asked for.
    std::string add(const std::filesystem::path& file);

    const Room* find(std::string_view name) const override;
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::filesystem::path, std::less<>> files_;
    mutable std::map<std::string, Room, std::less<>> rooms_;
    mutable std::mutex rooms_lock_;
};

} // namespace sorvane
