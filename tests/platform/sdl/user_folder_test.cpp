/*
 * Checks that the user folder lies under XDG_DATA_HOME when that holds an absolute path, and under
 * .local/share in HOME otherwise. The fixture keeps both variables as strings before each case,
 * because setenv acts on the whole process and may invalidate what getenv returned.
 */
#include "platform/sdl/user_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/temporary_folder.h"

namespace sorvane {
namespace {

// The variables as they were, put back after each case.
class UserFolder : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
            if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
        }
    }
    void TearDown() override {
        // Without this, a data home set by the case would outlast it when there was none before,
        // as kept then has no entry for it.
        unsetenv("XDG_DATA_HOME");
        for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
    }

    std::vector<std::pair<std::string, std::string>> kept;
};

TEST_F(UserFolder, AnEmptyOrRelativeDataHomeCountsAsUnset) {
    const TemporaryFolder home;
    setenv("HOME", home.path.c_str(), 1);
    for (const char* data_home : {"", "data"}) {
        setenv("XDG_DATA_HOME", data_home, 1);
        EXPECT_EQ(find_user_folder(), home.path / ".local/share/sorvane/") << '"' << data_home << '"';
    }
    const TemporaryFolder elsewhere;
    setenv("XDG_DATA_HOME", elsewhere.path.c_str(), 1);
    EXPECT_EQ(find_user_folder(), elsewhere.path / "sorvane/");
}

} // namespace
} // namespace sorvane
