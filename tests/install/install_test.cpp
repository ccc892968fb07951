#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

// `make install`, from the project's folder, for the build of the preset named; its status and what it said.
struct Installed {
    int status;
    std::string said;
};

Installed make_install(const std::string& preset, const fs::path& prefix) {
    const std::string command =
        "make -s install PRESET='" + preset + "' PREFIX='" + prefix.string() + "' 2>&1 </dev/null";
    FILE* output = popen(command.c_str(), "r");
    std::string said;
    for (std::array<char, 1024> line{}; std::fgets(line.data(), line.size(), output);) said += line.data();
    return {WEXITSTATUS(pclose(output)), said};
}

// What changed in the build folder since `since` was made, leaving out the test runner's own logs.
std::vector<fs::path> written_since(const fs::path& build, const fs::path& since) {
    std::vector<fs::path> written;
    const auto stamp = fs::last_write_time(since);
    for (auto entry = fs::recursive_directory_iterator(build); entry != fs::recursive_directory_iterator();
         ++entry) {
        if (entry->path().filename() == "Testing") entry.disable_recursion_pending();
        if (!entry->is_symlink() && entry->last_write_time() > stamp) written.push_back(entry->path());
    }
    return written;
}

// As root, whatever installing wrote in the build folder would be a file that its owner could not change.
TEST(Install, CopiesWhatWasBuiltAndWritesNothingInTheBuildFolder) {
    const fs::path build = SORVANE_BUILD;
    const TemporaryFolder prefix;
    const fs::path stamp = prefix.path / "stamp";
    std::fclose(std::fopen(stamp.c_str(), "w"));

    const Installed installed = make_install(build.filename().string(), prefix.path / "usr");
    ASSERT_EQ(installed.status, 0) << installed.said;
    EXPECT_TRUE(fs::exists(prefix.path / "usr/bin/sorvane"));
    EXPECT_TRUE(fs::exists(prefix.path / "usr/share/applications/sorvane.desktop"));
    EXPECT_THAT(written_since(build, stamp), IsEmpty());
}

TEST(Install, SaysSoWhenNothingIsBuiltYet) {
    const TemporaryFolder prefix;
    const Installed installed = make_install("never-built", prefix.path);
    EXPECT_NE(installed.status, 0);
    EXPECT_THAT(installed.said, HasSubstr("Nothing is built yet"));
    EXPECT_TRUE(fs::is_empty(prefix.path));
}

} // namespace
} // namespace sorvane
