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

class CommandLine : public testing::Test {
protected:
    CommandLine() {
        folder.draw("Yard", {"#......#", "#......#", "#...^..#", "##S#####"});
        folder.write("walk.inputs", "30\n6 space\n60\n60 right\n");
    }

    // Runs sorvane-sim in the folder, and gives its exit status.
    int sim(const std::string& arguments) {
        const std::string command =
            "cd '" + folder.path.string() + "' && '" + program.string() + "' " + arguments + " 2>&1";
        FILE* output = popen(command.c_str(), "r");
        lines.clear();
        for (std::array<char, 1024> line{}; std::fgets(line.data(), line.size(), output);)
            lines.emplace_back(line.data());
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
        fs::create_hard_link(real, program, elsewhere);
        if (elsewhere) fs::copy_file(real, program);
        fs::create_directory_symlink(fs::canonical(real.parent_path() / "../share/sorvane/sheets"),
                                     program.parent_path() / "sheets");
    }

    RoomFolder folder;
    fs::path program = SORVANE_SIM;
    std::vector<std::string> lines;
};

TEST_F(CommandLine, RunTracesEveryFrameAndSumsUp) {
    ASSERT_EQ(sim("run --trace tovrik Yard.tmx walk.inputs"), 0);
    ASSERT_EQ(lines.size(), 157U) << "he is traced while his death freezes the room, too";
    EXPECT_THAT(lines.front(), StartsWith(R"({"frame":1,"kind":"tovrik","x":80.0,)"));
    const std::string summary = lines.back();
    EXPECT_THAT(summary,
                StartsWith(R"({"frames":156,"room":"Yard","deaths":1,"highest_level":0,"stars":[],)"));

    ASSERT_EQ(sim("run Yard.tmx walk.inputs --shot 100=shot.png"), 0);
    EXPECT_THAT(lines, ElementsAre(summary)) << "drawing changes nothing";
    EXPECT_TRUE(exists(folder.path / "shot.png"));

    ASSERT_EQ(sim("run Yard.tmx walk.inputs --seed 1"), 0);
    EXPECT_NE(lines.back(), summary);
}

TEST_F(CommandLine, DrawsARoom) {
    EXPECT_EQ(sim("picture Yard.tmx room.png --boxes --path walk.inputs --area 0,0,200,100 --scale 1.5"), 0);
    EXPECT_TRUE(exists(folder.path / "room.png"));
}

TEST_F(CommandLine, AMistakeGivesOneLineAndStatusTwo) {
    folder.draw("Odd", {"?", "S"});
    folder.write("bad.inputs", "1\n2 hop\n");
    fs::create_directory(folder.path / "Hollow.tmx");
    const std::pair<std::string, std::string> mistakes[] = {
        {"run Nowhere", "Nowhere: there is no such room"},
        {"run Lost.tmx", "Lost.tmx: cannot be read"},
        {"run Odd.tmx", "Odd.tmx:1: "},
        {"run Hollow.tmx", "Hollow.tmx: is a folder"},
        {"check Yard.tmx Odd.tmx", "Odd.tmx:1: "},
        {"run Yard.tmx bad.inputs", "bad.inputs:2: "},
        {"run Yard.tmx --mode easy", "--mode"},
        {"replay --threads 0 Nowhere", "--threads"},
        {"replay --threads 257 Nowhere", "--threads"},
        {"run Yard.tmx --trace nobody", "--trace"},
        {"run Yard.tmx --shot 9=late.png", "--shot"},
        {"picture Yard.tmx no/such/folder.png", "folder.png"},
        {"picture Yard.tmx huge.png --area 0,0,99999,99999", "too large"},
        {"sheet nothing out.png", "no such art folder"},
    };
    for (const auto& [arguments, message] : mistakes) {
        EXPECT_EQ(sim(arguments), 2) << arguments;
        EXPECT_THAT(lines, ElementsAre(HasSubstr(message))) << arguments;
    }
}

TEST_F(CommandLine, ReplayGivesOneLineForAMistakeInAWorkerThread) {
    make_a_project();
    folder.draw("bin/rooms/YardArena", {"#......#", "##S#####"});
    folder.write("tests/playthroughs/YardArena.inputs", "30\n12 rihgt\n");
    EXPECT_EQ(sim("replay --threads 2"), 2);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("YardArena.inputs:2: 'rihgt' is not a key")));
}

} // namespace
} // namespace sorvane::sim
