/*
 * Reads and writes whole files as exact bytes, throwing an error that names the path.
 */
#include "bake/files.h"

#include <fstream>
#include <sstream>

namespace sorvane::bake {

std::string read_file(const std::filesystem::path& path) {
    const std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, but str() still gives an empty string.
    text << in.rdbuf();
    return text.str();
}

void update_file(const std::filesystem::path& path, const std::string& text) {
    if (!std::filesystem::exists(path) || read_file(path) != text) write_file(path, text);
}

void write_file(const std::filesystem::path& path, const std::string& text) {
    // Made absolute first, since a bare file name has no parent path to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    // Flushing brings buffered write errors out here; the destructor would swallow them.
    if (!(out << text << std::flush)) throw std::runtime_error(path.string() + ": cannot be written");
}

} // namespace sorvane::bake
