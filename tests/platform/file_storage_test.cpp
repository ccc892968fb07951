#include "platform/services/file_storage.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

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

} // namespace
} // namespace sorvane
