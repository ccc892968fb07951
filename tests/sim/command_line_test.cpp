/*
 * Runs the built sorvane-sim program through the shell and checks its exit status and the lines it
 * prints. Every test starts with a temporary folder holding one drawn room and one file of inputs;
 * sim() runs the program there and leaves its output in lines for the expectations that follow.
 * Tests of recordings first call make_a_project(), which makes later sim() calls use a program
 * inside that folder. A good run must give status 0, and each mistake tried here must give status
 * 2 and exactly one line.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "room_folder.h"

namespace sorvane::sim {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// GoogleTest makes a new fixture for each test, so files written, and a program changed by
// make_a_project(), do not reach the next test.
class CommandLine : public testing::Test {
protected:
    CommandLine() {
        // He starts in column 2, whose middle is x 2 * 32 + 16 = 80, and spikes stand in column 4,
        // so walking right kills him. The inputs last 30 + 6 + 60 + 60 = 156 frames. The tests
        // below rely on these numbers.
        folder.draw("Yard", {"#......#", "#......#", "#...^..#", "##S#####"});
        folder.write("walk.inputs", "30\n6 space\n60\n60 right\n");
    }

    // Runs sorvane-sim in the folder, and gives its exit status. Its lines are those of standard error, and
    // of standard output unless that goes to a file.
    int sim(const std::string& arguments, const std::string& standard_output = "&2") {
        // The order of the redirections matters: standard error is first sent to the pipe, and
        // only then does standard output move. With "&2" it joins the pipe, and with a file name
        // it leaves while errors still arrive here. The other way round, errors would follow the
        // output into the file. The arguments stay unquoted so that the shell splits them.
        const std::string command = "cd '" + folder.path.string() + "' && '" + program.string() + "' " +
                                    arguments + " 2>&1 >" + standard_output;
        FILE* output = popen(command.c_str(), "r");
        lines.clear();
        // fgets keeps the newline, so each entry ends in one, and a line of more than 1023
        // characters would be split over several entries.
        for (std::array<char, 1024> line{}; std::fgets(line.data(), line.size(), output);)
            lines.emplace_back(line.data());
        // pclose waits for the command to end and gives a wait status, from which the exit status
        // has to be extracted.
        return WEXITSTATUS(pclose(output));
    }

    // From here on sim() runs a sorvane-sim whose project is the folder, with the rooms of bin/rooms and the
    // recordings of tests/playthroughs. It finds its project from where it lies, so it is linked in.
    void make_a_project() {
        const fs::path real = SORVANE_SIM;
        program = folder.path / "bin" / real.filename();
        fs::create_directories(program.parent_path() / "rooms");
        fs::create_directories(folder.path / "tests/playthroughs");
        std::error_code elsewhere;
        // A hard link cannot cross file systems. When the temporary folder lies on another one,
        // the failure lands in the error code instead of being thrown, and the program is copied.
        fs::create_hard_link(real, program, elsewhere);
        if (elsewhere) fs::copy_file(real, program);
        // The target must be absolute, since a relative one would be looked up from the folder the
        // link lies in. canonical() also throws when the sheets are not there.
        fs::create_directory_symlink(fs::canonical(real.parent_path() / "../share/sorvane/sheets"),
                                     program.parent_path() / "sheets");
    }

    // Lays the game's own rooms in the project made above, for what plays from the logo on.
    void lend_the_rooms() const {
        const fs::path rooms = fs::canonical(fs::path(SORVANE_SIM).parent_path() / "../share/sorvane/rooms");
        // Rooms in subfolders are all linked side by side under their file names alone, so two of
        // the same name would make create_symlink throw. make_a_project() must come first: it
        // creates the rooms folder and points program into the temporary one.
        for (const fs::directory_entry& room : fs::recursive_directory_iterator(rooms)) {
            if (room.path().extension() == ".tmx")
                fs::create_symlink(room.path(), program.parent_path() / "rooms" / room.path().filename());
        }
    }

    RoomFolder folder;
    // The command changes folder before it starts the program, so a relative path here would be
    // looked up in the temporary folder.
    fs::path program = SORVANE_SIM;
    // Holds the output of the latest sim() call only; a test that needs an earlier line has to
    // copy it.
    std::vector<std::string> lines;
};

TEST_F(CommandLine, RunTracesEveryFrameAndSumsUp) {
    ASSERT_EQ(sim("run --trace tovrik Yard.tmx walk.inputs"), 0);
    // One line for each of the 156 frames, and the summary after them.
    ASSERT_EQ(lines.size(), 157U) << "he is traced while his death freezes the room, too";
    EXPECT_THAT(lines.front(), StartsWith(R"({"frame":1,"kind":"tovrik","x":80.0,)"));
    // Copied, because the next sim() clears lines.
    const std::string summary = lines.back();
    EXPECT_THAT(summary,
                StartsWith(R"({"frames":156,"room":"Yard","deaths":1,"highest_level":0,"stars":[],)"));

    ASSERT_EQ(sim("run Yard.tmx walk.inputs --shot 100=shot.png"), 0);
    EXPECT_THAT(lines, ElementsAre(summary)) << "drawing changes nothing";
    EXPECT_TRUE(exists(folder.path / "shot.png"));

    // Another seed must show in the summary, which proves that the option reaches the run. The
    // largest seed, 2^64 - 1, is still taken; the next number is among the mistakes below.
    ASSERT_EQ(sim("run Yard.tmx walk.inputs --seed 1"), 0);
    EXPECT_NE(lines.back(), summary);
    EXPECT_EQ(sim("run Yard.tmx walk.inputs --seed 18446744073709551615"), 0) << "the last seed of all";
}

TEST_F(CommandLine, DrawsARoom) {
    // The area fits in the room, which is 8 * 32 = 256 px wide and 4 * 32 = 128 px high. Only the
    // status and the file's presence are checked, not what is drawn.
    EXPECT_EQ(sim("picture Yard.tmx room.png --boxes --path walk.inputs --area 0,0,200,100 --scale 1.5"), 0);
    EXPECT_TRUE(exists(folder.path / "room.png"));
}

TEST_F(CommandLine, AMistakeGivesOneLineAndStatusTwo) {
    folder.draw("Odd", {"?", "S"});
    folder.write("bad.inputs", "1\n2 hop\n");
    // A comment and a line of zero frames parse without a mistake, yet add up to no frames at all.
    folder.write("empty.inputs", "# to come\n0 right\n");
    fs::create_directory(folder.path / "Hollow.tmx");
    fs::create_directory(folder.path / "Hollow");
    // Each pair holds the arguments and a part of the one line expected. A name without .tmx is
    // looked up as a room, one with it as a file, and a folder of either name gets its own
    // message.
    const std::pair<std::string, std::string> mistakes[] = {
        {"run Nowhere", "Nowhere: there is no such room"},
        {"run Lost.tmx", "Lost.tmx: cannot be read"},
        {"run Odd.tmx", "Odd.tmx:1: "},
        {"run Hollow.tmx", "Hollow.tmx: is a folder"},
        {"run Hollow", "Hollow: is a folder"},
        {"solve Yard.tmx --hints Hollow", "Hollow: is a folder"},
        {"run Yard.tmx empty.inputs", "empty.inputs: holds no frames"},
        {"check Yard.tmx Odd.tmx", "Odd.tmx:1: "},
        {"run Yard.tmx bad.inputs", "bad.inputs:2: "},
        {"run Yard.tmx --mode easy", "--mode"},
        {"replay --threads 0 Nowhere", "--threads"},
        {"replay --threads 257 Nowhere", "--threads"},
        {"run Yard.tmx --seed -1", "--seed"},
        {"run Yard.tmx --seed 18446744073709551616", "--seed"},
        {"solve Yard.tmx --search-seed -1", "--search-seed"},
        {"solve Yard.tmx --time-limit nan", "--time-limit"},
        {"solve Yard.tmx --time-limit inf", "--time-limit"},
        {"solve Yard.tmx --time-limit 0", "--time-limit"},
        {"run Yard.tmx --trace nobody", "--trace"},
        {"run Yard.tmx --shot 9=late.png", "--shot"},
        {"picture Yard.tmx no/such/folder.png", "folder.png"},
        {"picture Yard.tmx huge.png --area 0,0,99999,99999", "too large"},
        {"sheet nothing out.png", "no such art folder"},
    };
    // ElementsAre with one matcher also fails on a second line, so a mistake that is reported
    // twice, or followed by a summary, does not pass.
    for (const auto& [arguments, message] : mistakes) {
        EXPECT_EQ(sim(arguments), 2) << arguments;
        EXPECT_THAT(lines, ElementsAre(HasSubstr(message))) << arguments;
    }
}

TEST_F(CommandLine, AFileWithoutEndIsRefusedInOneLine) {
    if (!fs::is_character_file("/dev/zero")) GTEST_SKIP() << "there is no /dev/zero";
    // The link gives the device a room's file name. A device tells no useful size beforehand, so
    // the limit has to hold while reading; without it the read would never come to an end.
    fs::create_symlink("/dev/zero", folder.path / "Zero.tmx");
    for (const char* arguments :
         {"run Zero.tmx", "run Yard.tmx /dev/zero", "picture Yard.tmx out.png --path /dev/zero",
          "solve Yard.tmx --begin /dev/zero", "solve Yard.tmx --hints /dev/zero"}) {
        EXPECT_EQ(sim(arguments), 2) << arguments;
        EXPECT_THAT(lines, ElementsAre(HasSubstr(": is larger than"))) << arguments;
    }
}

TEST_F(CommandLine, OutputThatIsNotWrittenIsNoSuccess) {
    // Where there is none, the shell would make a plain file of it.
    if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "there is no /dev/full";
    for (const char* arguments : {"list rooms", "run Yard.tmx walk.inputs"}) {
        // Every write to /dev/full fails for lack of space. The message can still be read, as
        // standard error stays on the pipe.
        EXPECT_EQ(sim(arguments, "/dev/full"), 2) << arguments;
        EXPECT_THAT(lines, ElementsAre("standard output: cannot be written\n")) << arguments;
    }
    // Here standard output works and only the picture fails. The single line expected means that
    // no summary is printed either.
    EXPECT_EQ(sim("run Yard.tmx walk.inputs --shot 100=/dev/full"), 2);
    EXPECT_THAT(lines, ElementsAre(StartsWith("/dev/full: ")));
}

TEST_F(CommandLine, ARecordingOfNoFramesOrWithoutEndStopsReplayAndJoin) {
    make_a_project();
    lend_the_rooms();
    const fs::path recording = folder.path / "tests/playthroughs/Level1.inputs";
    folder.write("tests/playthroughs/Level1.inputs", "# to come\n");
    for (const char* arguments : {"replay Level1", "join"}) {
        EXPECT_EQ(sim(arguments), 2) << arguments;
        EXPECT_THAT(lines, ElementsAre(HasSubstr("Level1.inputs: holds no frames"))) << arguments;
    }

    if (!fs::is_character_file("/dev/zero")) GTEST_SKIP() << "there is no /dev/zero";
    // The plain file must go first, since create_symlink throws when the name is taken.
    fs::remove(recording);
    fs::create_symlink("/dev/zero", recording);
    for (const char* arguments : {"replay Level1", "join"}) {
        EXPECT_EQ(sim(arguments), 2) << arguments;
        EXPECT_THAT(lines, ElementsAre(HasSubstr("Level1.inputs: is larger than"))) << arguments;
    }
}

TEST_F(CommandLine, ReplayGivesOneLineForAMistakeInAWorkerThread) {
    make_a_project();
    folder.draw("bin/rooms/YardArena", {"#......#", "##S#####"});
    // The misspelt key is on the second line, hence the 2 in the message. An exception that left a
    // std::thread would end the whole program, so the mistake has to be carried out of the worker
    // to be told in one line with status 2.
    folder.write("tests/playthroughs/YardArena.inputs", "30\n12 rihgt\n");
    EXPECT_EQ(sim("replay --threads 2"), 2);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("YardArena.inputs:2: 'rihgt' is not a key")));
}

} // namespace
} // namespace sorvane::sim
