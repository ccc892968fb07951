#pragma once

#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace sorvane::sim {

// A temporary folder of rooms drawn as text, for tests of whatever reads room files.
class RoomFolder : public TemporaryFolder {
public:
    // '#' is terrain, and the letters in room_folder.cpp are objects. Gives the file's path.
    std::string draw(const std::string& name, const std::vector<std::string>& rows) const;
    std::string write(const std::string& file, const std::string& text) const;
};

} // namespace sorvane::sim
