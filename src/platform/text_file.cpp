/*
 * Reads a file in chunks up to a size limit and turns each refusal into an exception whose text
 * begins with the file's path.
 */
#include "platform/text_file.h"

#include <fstream>
#include <stdexcept>

namespace sorvane {
namespace {

std::string size_text(std::size_t bytes) {
    constexpr std::size_t kibibyte = 1024;
    // The larger unit is tried first, since whole mebibytes are whole kibibytes too: 65536 gives
    // "64 KiB", 1500 gives "1500 bytes".
    if (bytes % mebibyte == 0) return std::to_string(bytes / mebibyte) + " MiB";
    if (bytes % kibibyte == 0) return std::to_string(bytes / kibibyte) + " KiB";
    return std::to_string(bytes) + " bytes";
}

} // namespace

std::string read_text_file(const std::filesystem::path& file, std::size_t largest, std::string_view what) {
    const auto refusal = [&file](const std::string& why) {
        return std::runtime_error(file.string() + ": " + why);
    };
    // Given an error code, is_directory returns false instead of throwing, so a missing file is
    // refused below.
    std::error_code unknown;
    // A folder opens as an empty file, which would pass for one that holds nothing.
    if (std::filesystem::is_directory(file, unknown)) throw refusal("is a folder, not " + std::string(what));
    std::ifstream in(file, std::ios::binary);
    if (!in) throw refusal("cannot be read");

    std::string text;
    std::string chunk(64 * 1024, '\0');
    while (in && text.size() <= largest) {
        in.read(chunk.data(), chunk.size());
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    // A short last read sets eofbit and failbit as well, so only badbit marks a real error.
    if (in.bad()) throw refusal("cannot be read");
    if (text.size() > largest)
        throw refusal("is larger than " + std::string(what) + " can be (over " + size_text(largest) + ")");
    return text;
}

} // namespace sorvane
