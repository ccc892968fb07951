/*
 * Checks what reading a text file accepts and how it refuses the rest, with a limit of ten bytes
 * in most cases. The fixture writes files into a temporary folder of its own and reads them back
 * through one helper, so the cases differ only in the file.
 */
#include "platform/text_file.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TextFileTest : public testing::Test {
protected:
    fs::path write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name) << text;
        return folder / name;
    }

    std::string read(const fs::path& file) const { return read_text_file(file, 10, "a note"); }

    const TemporaryFolder temporary;
    const fs::path folder = temporary.path;
};

TEST_F(TextFileTest, ReadsAWholeFileUpToItsLargest) {
    EXPECT_EQ(read(write("full", "0123456789")), "0123456789");
    EXPECT_EQ(read(write("empty", "")), "");

    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe to write blocks until someone opens it to read, so the writer needs a thread
    // of its own. The jthread joins at the end of the case.
    std::jthread writer([&pipe] { std::ofstream(pipe) << "piped"; });
    EXPECT_EQ(read(pipe), "piped") << "a pipe with an end is as good as a file";
}

TEST_F(TextFileTest, RefusesInOneLineWhatIsNoSuchFile) {
    fs::create_directory(folder / "notes");
    const std::pair<fs::path, std::string> refusals[] = {
        {write("long", "0123456789+"), "long: is larger than a note can be (over 10 bytes)"},
        {folder / "notes", "notes: is a folder, not a note"},
        {folder / "missing", "missing: cannot be read"},
    };
    for (const auto& [file, message] : refusals)
        EXPECT_THAT([&] { read(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << file;

    // This device never ends, so the refusal has to come from counting the bytes read.
    if (fs::is_character_file("/dev/zero")) {
        EXPECT_THAT([] { read_text_file("/dev/zero", mebibyte, "a note"); },
                    ThrowsMessage<std::runtime_error>(
                        HasSubstr("/dev/zero: is larger than a note can be (over 1 MiB)")));
    }
}

} // namespace
} // namespace sorvane
