#include "platform/services/file_storage.h"
#include "support/temporary_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class FileStorageTest : public testing::Test {
protected:
    StorageAnswer answer(StorageTicket ticket) { return storage.poll(ticket).value(); }

    const TemporaryFolder temporary;
    const fs::path folder = temporary.path;
    FileStorage storage{folder, FileStorage::Pace::lockstep};
};

TEST_F(FileStorageTest, BackgroundSavesLandInOrderBeforeTheStorageIsGone) {
    {
        FileStorage background(folder, FileStorage::Pace::background);
        for (int number = 1; number <= 5; ++number)
            background.save("save", std::to_string(number) + "\0end"s);
    }
    const StorageTicket ticket = storage.load("save");
    EXPECT_EQ(answer(ticket).bytes, "5\0end"s);
    EXPECT_FALSE(storage.poll(ticket)) << "an answer is given once";
}

TEST_F(FileStorageTest, TellsAMissingFileFromAnUnreadableOne) {
    EXPECT_EQ(answer(storage.load("save")).status, StorageStatus::missing);
    fs::create_directories(folder / "save");
    EXPECT_EQ(answer(storage.load("save")).status, StorageStatus::unreadable);
}

TEST_F(FileStorageTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
    storage.save("save", "old");
    fs::create_directories(folder / "save.tmp/in-the-way");
    EXPECT_EQ(answer(storage.save("save", "new")).status, StorageStatus::failed);
    storage.create_if_missing("save");
    EXPECT_EQ(storage.read_now("save"), "old");
}

TEST_F(FileStorageTest, AFullDiskSaysSoAndKeepsTheOldFile) {
    storage.save("save", "old");
    fs::create_symlink("/dev/full", folder / "save.tmp");
    EXPECT_EQ(answer(storage.save("save", "new")).status, StorageStatus::out_of_space);
    EXPECT_EQ(storage.read_now("save"), "old");
}

TEST_F(FileStorageTest, BeingKilledWhileSavingLeavesTheOldFileOrTheNew) {
    const std::string saves[] = {std::string(900, 'a'), std::string(9000, 'b')};
    storage.save("save", saves[0]);
    std::mt19937 random(1);
    for (int attempt = 0; attempt < 500; ++attempt) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (int turn = attempt; saver == 0; ++turn) storage.save("save", saves[turn % 2]);
        usleep(random() % 8000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const std::optional<std::string> left = storage.read_now("save");
        ASSERT_TRUE(left == saves[0] || left == saves[1]) << "at attempt " << attempt;
    }
}

TEST_F(FileStorageTest, SettingAsideNeverOverwritesAnEarlierCopy) {
    for (const char* bytes : {"first", "second"}) {
        storage.save("save", bytes);
        EXPECT_EQ(answer(storage.set_aside("save")).status, StorageStatus::done);
    }
    EXPECT_EQ(storage.read_now("save"), std::nullopt);
    EXPECT_EQ(storage.read_now("save.damaged"), "first");
    EXPECT_EQ(storage.read_now("save.damaged2"), "second");
}

// What stands where the save should be, and what a load of it must answer.
struct InTheSavesPlace {
    const char* what;
    std::function<void(const fs::path&)> make;
    StorageStatus load;
};

const InTheSavesPlace in_the_saves_place[] = {
    {"a pipe", [](const fs::path& save) { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); },
     StorageStatus::unreadable},
    {"a folder", [](const fs::path& save) { fs::create_directory(save); }, StorageStatus::unreadable},
    {"a link to a device", [](const fs::path& save) { fs::create_symlink("/dev/null", save); },
     StorageStatus::unreadable},
    {"a file larger than any save",
     [](const fs::path& save) {
         std::ofstream{save};
         fs::resize_file(save, largest_player_file + 1); // sparse, so it costs no disk
     },
     StorageStatus::unreadable},
    {"a link to a save kept elsewhere",
     [](const fs::path& save) {
         std::ofstream{fs::path(save) += ".elsewhere"} << "kept";
         fs::create_symlink(fs::path(save) += ".elsewhere", save);
     },
     StorageStatus::done},
};

// A reader stuck opening a pipe goes on once a writer comes and goes.
void release_any_reader(const fs::path& pipe) {
    if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) close(writer);
}

TEST(FileStorage, WhatIsNoPlainFileOfASavesSizeIsSetAsideUnread) {
    for (const InTheSavesPlace& place : in_the_saves_place) {
        SCOPED_TRACE(place.what);
        const TemporaryFolder temporary;
        const fs::path save = temporary.path / "save";
        place.make(save);

        FileStorage storage(temporary.path, FileStorage::Pace::background);
        const StorageTicket ticket = storage.load("save");
        std::optional<StorageAnswer> answer;
        // Not a measure of speed: a load that waits on the file would otherwise hang the test.
        for (int wait = 0; wait < 500 && !answer; ++wait) {
            answer = storage.poll(ticket);
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        release_any_reader(save);
        if (!answer) {
            ADD_FAILURE() << "the load waits on the file";
            continue;
        }
        EXPECT_EQ(answer->status, place.load);
        if (place.load == StorageStatus::done) {
            EXPECT_EQ(answer->bytes, "kept");
            continue;
        }

        FileStorage at_once(temporary.path, FileStorage::Pace::lockstep);
        EXPECT_FALSE(at_once.read_now("save").has_value());
        at_once.create_if_missing("save"); // as start-up does with a settings file
        EXPECT_EQ(at_once.poll(at_once.set_aside("save")).value().status, StorageStatus::done);
        EXPECT_TRUE(fs::exists(fs::symlink_status(temporary.path / "save.damaged")));
        EXPECT_FALSE(fs::exists(fs::symlink_status(save)));
    }
}

TEST_F(FileStorageTest, AFolderThatIsAPlainFileHoldsNoSaveAndTakesNone) {
    std::ofstream{folder / "plain"} << "not a folder";
    EXPECT_EQ(answer(storage.load("plain/save")).status, StorageStatus::missing);
    EXPECT_EQ(answer(storage.save("plain/save", "new")).status, StorageStatus::failed);
}

} // namespace
} // namespace sorvane
