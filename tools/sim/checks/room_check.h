#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sorvane::sim {

// What is wrong with a room, given by name or file: one line for each fault, naming its place.
std::vector<std::string> faults_of(const std::filesystem::path& rooms_folder, const std::string& room);

} // namespace sorvane::sim
