/*
 * Reads arbitrary bytes as a save, checks that the level numbers are in range, then checks that
 * writing and reading are inverse.
 */
#include <algorithm>

#include "core/system/save_file.h"
#include "fuzzers/fuzzer.h"

namespace sorvane {

void try_bytes(std::string_view bytes) {
    SavedValues values;
    // The result is ignored, since values taken from damaged bytes must pass the same checks.
    read_save(bytes, values);
    const auto is_level = [](int level) { return level >= 1 && level <= level_count; };
    require(values.highest_level == 0 || is_level(values.highest_level), "progress is a level");
    require(std::ranges::all_of(values.stars_list, is_level), "stars belong to levels");

    const std::string written = write_save(values);
    SavedValues again;
    require(read_save(written, again) == SaveCondition::whole, "what was read is saved as a whole file");
    require(write_save(again) == written, "a save reads back as it was written");
}

} // namespace sorvane
