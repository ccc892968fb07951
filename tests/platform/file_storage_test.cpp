/*
 * Puts a storage to work on real files in a temporary folder and checks both its answers and what
 * is left on disk. Each request gives a ticket, and polling the ticket gives the answer once. In
 * lockstep the tests poll right after the request; in the background they poll repeatedly or let
 * the storage go out of scope. Forked children stand in for a full disk and for a process killed
 * in mid-save, while pipes, links, folders and oversized files take the place of a save or of its
 * temporary.
 */
#include "platform/services/file_storage.h"
#include "support/temporary_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <thread>

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class FileStorageTest : public testing::Test {
protected:
    // For lockstep only: value() throws if the answer is not there yet.
    StorageAnswer answer(StorageTicket ticket) { return storage.poll(ticket).value(); }

    // The order of these three matters: each is built from the one before, and the storage is
    // destroyed first, while the folder object still exists.
    const TemporaryFolder temporary;
    const fs::path folder = temporary.path;
    FileStorage storage{folder, FileStorage::Pace::lockstep};
};

TEST_F(FileStorageTest, BackgroundSavesLandInOrderBeforeTheStorageIsGone) {
    {
        FileStorage background(folder, FileStorage::Pace::background);
        // The s suffix keeps the null byte inside the string, so a storage that stopped at it
        // would give back "5" instead of all five bytes.
        for (int number = 1; number <= 5; ++number)
            background.save("save", std::to_string(number) + "\0end"s);
    }
    // A second storage reads the file, so the answer comes from what the first one left on disk by
    // the time its destructor returned.
    const StorageTicket ticket = storage.load("save");
    EXPECT_EQ(answer(ticket).bytes, "5\0end"s);
    EXPECT_FALSE(storage.poll(ticket)) << "an answer is given once";
}

TEST_F(FileStorageTest, TellsAMissingFileFromAnUnreadableOne) {
    EXPECT_EQ(answer(storage.load("save")).status, StorageStatus::missing);
    fs::create_directories(folder / "save");
    EXPECT_EQ(answer(storage.load("save")).status, StorageStatus::unreadable);
}

TEST_F(FileStorageTest, AFailedSaveSaysSoAndLeavesWhatWasThere) {
    // The folder has something in it, so the test can tell that it was left alone and not replaced
    // by an empty one.
    fs::create_directories(folder / "save/in-the-way");
    EXPECT_EQ(answer(storage.save("save", "new")).status, StorageStatus::failed);
    EXPECT_TRUE(fs::exists(folder / "save/in-the-way"));
    // Looks at the entry itself; a plain exists would follow a link and miss one that leads
    // nowhere.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "save.tmp")));
}

// The child's exit code carries either this or a StorageStatus, so it must differ from the value
// of each status.
constexpr int cannot_fill_the_disk = 100;

// From here on, this process finds the disk full when it forces bytes onto it, as a disk that allocates late
// does. Nothing is written outside the test's folder, whatever the machine has in /dev. Writes themselves are
// left alone: the sanitizers probe memory by writing to a pipe, and expect only their own errors.
bool fill_the_disk() {
    // Loads the number of the system call and compares it with fsync. On a match the next line
    // answers with "no space left"; otherwise the jump skips one line and the call goes through.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSPC),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // The first call has to succeed before the second: without it, an unprivileged process may not
    // install a filter. A filter cannot be taken off again, which is why this runs in a child.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

TEST_F(FileStorageTest, AFullDiskSaysSoAndKeepsTheOldFile) {
    storage.save("save", "old");
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        if (!fill_the_disk()) _exit(cannot_fill_the_disk);
        // Made after the filter is in place, so that any thread it starts inherits the filter.
        FileStorage full(folder, FileStorage::Pace::lockstep);
        // Leaves at once, without running the destructors or the rest of the test run that the
        // child got as a copy from its parent.
        _exit(static_cast<int>(full.poll(full.save("save", "new")).value().status));
    }
    int ending = 0;
    waitpid(saver, &ending, 0);
    ASSERT_TRUE(WIFEXITED(ending));
    if (WEXITSTATUS(ending) == cannot_fill_the_disk) GTEST_SKIP() << "this system cannot make writes fail";
    EXPECT_EQ(WEXITSTATUS(ending), static_cast<int>(StorageStatus::out_of_space));
    EXPECT_EQ(storage.read_now("save"), "old");
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "save.tmp")));
}

TEST_F(FileStorageTest, BeingKilledWhileSavingLeavesTheOldFileOrTheNew) {
    // Different letters and lengths, so that a file cut short or mixed from both equals neither.
    const std::string saves[] = {std::string(900, 'a'), std::string(9000, 'b')};
    storage.save("save", saves[0]);
    // A fixed seed gives the same delays on each run.
    std::mt19937 random(1);
    for (int attempt = 0; attempt < 500; ++attempt) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // In the child the condition stays true, so it saves the two texts in turn until it is
        // killed; in the parent the loop ends at once. Starting at the attempt's number changes
        // which text goes first.
        for (int turn = attempt; saver == 0; ++turn) storage.save("save", saves[turn % 2]);
        // Less than 8 ms, varied so that the kill falls at different points of a save.
        usleep(random() % 8000);
        kill(saver, SIGKILL);
        // Once this returns the child is gone and can no longer change the file that is read next.
        waitpid(saver, nullptr, 0);
        // A missing file reads as nullopt, which equals neither text and so fails as well.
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
    // The second copy finds the first name taken and gets a number after it.
    EXPECT_EQ(storage.read_now("save.damaged2"), "second");
}

TEST_F(FileStorageTest, ALinkedSaveStaysALinkAndItsFileTakesTheSave) {
    fs::create_directory(folder / "kept");
    std::ofstream{folder / "kept/save"} << "old";
    // The target is relative to the folder that holds the link, so it leads to the file made
    // above.
    fs::create_symlink("kept/save", folder / "save");
    ASSERT_EQ(answer(storage.save("save", "new")).status, StorageStatus::done);

    EXPECT_EQ(fs::read_symlink(folder / "save"), "kept/save");
    EXPECT_EQ(storage.read_now("kept/save"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "kept"), {}), 1) << "no temporary is left";
}

// Whoever waits to open the pipe, to read or to write, is let go once the work has had its chance.
bool ends_without_waiting(const std::function<void()>& work, const fs::path& pipe) {
    // The future of std::async waits for its thread when destroyed, so returning early would not
    // free this function from stuck work; the pipe has to be opened first.
    auto running = std::async(std::launch::async, work);
    // Not a measure of speed: work that waits on a file would otherwise hang the test.
    if (running.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
    // The reader comes first: opening a pipe to write without waiting fails while nobody reads it.
    // Both ends stay open until the work has finished.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    running.wait();
    for (const int end : {reader, writer}) {
        if (end >= 0) close(end);
    }
    return false;
}

// What may stand where a save in the making goes.
struct InTheTemporarysPlace {
    const char* what;
    // Called with the temporary's place, before the storage is made.
    std::function<void(const fs::path&)> make;
    std::function<void(const fs::path&)> left_as_it_was; // given the temporary's place
};

// An empty last entry means there is nothing further to check. The folder is the one that must
// turn up again, with its content, under the temporary's name and ".damaged".
const InTheTemporarysPlace in_the_temporarys_place[] = {
    {"a pipe", [](const fs::path& temporary) { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); }, {}},
    {"a link to a file",
     [](const fs::path& temporary) {
         std::ofstream{temporary.parent_path() / "mine"} << "mine";
         fs::create_symlink("mine", temporary);
     },
     [](const fs::path& temporary) {
         std::string kept;
         std::ifstream{temporary.parent_path() / "mine"} >> kept;
         EXPECT_EQ(kept, "mine");
     }},
    {"a link to an endless device",
     [](const fs::path& temporary) { fs::create_symlink("/dev/zero", temporary); },
     {}},
    {"a folder", [](const fs::path& temporary) { fs::create_directories(temporary / "inside"); },
     [](const fs::path& temporary) { EXPECT_TRUE(fs::exists(fs::path(temporary) += ".damaged/inside")); }},
};

TEST(FileStorage, WhatStandsWhereATemporaryGoesIsNeitherWaitedOnNorWrittenThrough) {
    const auto temporary_of = [](fs::path file) { return file += ".tmp"; };
    for (const InTheTemporarysPlace& place : in_the_temporarys_place) {
        SCOPED_TRACE(place.what);
        const TemporaryFolder temporary;
        const fs::path save = temporary.path / "save";
        const fs::path settings = temporary.path / "settings";
        // One for each way of making a file: save goes through the first, create_if_missing
        // through the second.
        for (const fs::path& file : {save, settings}) place.make(temporary_of(file));

        FileStorage storage(temporary.path, FileStorage::Pace::lockstep);
        // Starts as a failure, so only an answer of the storage can make the check below pass.
        StorageStatus saved = StorageStatus::failed;
        const auto saving = [&] { saved = storage.poll(storage.save("save", "new")).value().status; };
        // As start-up makes the platform file on a phone or a Switch.
        const auto making_settings = [&] { storage.create_if_missing("settings"); };
        if (!ends_without_waiting(saving, temporary_of(save)) ||
            !ends_without_waiting(making_settings, temporary_of(settings))) {
            ADD_FAILURE() << "the storage waits on what stands there";
            continue;
        }
        EXPECT_EQ(saved, StorageStatus::done);
        EXPECT_EQ(storage.read_now("save"), "new");
        EXPECT_EQ(storage.read_now("settings"), "");
        // Both names must now be plain files, not links to something else, and their temporaries
        // gone.
        for (const fs::path& file : {save, settings}) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
            EXPECT_FALSE(fs::exists(fs::symlink_status(temporary_of(file))));
            if (place.left_as_it_was) place.left_as_it_was(temporary_of(file));
        }
    }
}

// What stands where the save should be, and what a load of it must answer.
struct InTheSavesPlace {
    const char* what;
    std::function<void(const fs::path&)> make;
    StorageStatus load;
};

// The last row is the one that must load: a link is followed when it leads to a plain file of a
// fitting size.
const InTheSavesPlace in_the_saves_place[] = {
    {"a pipe", [](const fs::path& save) { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); },
     StorageStatus::unreadable},
    {"a folder", [](const fs::path& save) { fs::create_directory(save); }, StorageStatus::unreadable},
    {"a link to an endless device", [](const fs::path& save) { fs::create_symlink("/dev/zero", save); },
     StorageStatus::unreadable},
    {"a file one byte larger than any save",
     [](const fs::path& save) {
         // Makes the empty file that resize_file needs to find.
         std::ofstream{save};
         fs::resize_file(save, largest_player_file + 1); // sparse, so it costs no disk
     },
     StorageStatus::unreadable},
    {"a file of 50 MB",
     [](const fs::path& save) {
         std::ofstream{save};
         fs::resize_file(save, 50'000'000);
     },
     StorageStatus::unreadable},
    {"a link to a save kept elsewhere",
     [](const fs::path& save) {
         // Each += works on a copy, so save itself keeps its name.
         std::ofstream{fs::path(save) += ".elsewhere"} << "kept";
         fs::create_symlink(fs::path(save) += ".elsewhere", save);
     },
     StorageStatus::done},
};

// A reader stuck opening a pipe goes on once a writer comes and goes.
void release_any_reader(const fs::path& pipe) {
    // Without a reader on the pipe this open fails at once instead of waiting, and there is nobody
    // to release.
    if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) close(writer);
}

TEST(FileStorage, WhatIsNoPlainFileOfASavesSizeIsSetAsideUnread) {
    for (const InTheSavesPlace& place : in_the_saves_place) {
        SCOPED_TRACE(place.what);
        const TemporaryFolder temporary;
        const fs::path save = temporary.path / "save";
        place.make(save);

        // In the background, so that a load stuck on the file leaves this thread free to notice
        // it.
        FileStorage storage(temporary.path, FileStorage::Pace::background);
        const StorageTicket ticket = storage.load("save");
        std::optional<StorageAnswer> answer;
        // Not a measure of speed: a load that waits on the file would otherwise hang the test.
        for (int wait = 0; wait < 500 && !answer; ++wait) {
            answer = storage.poll(ticket);
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Done before any way out of this round, so that a stuck load can end before the storage
        // is destroyed.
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

        // As start-up reads a platform file, and makes one where there is none.
        FileStorage at_once(temporary.path, FileStorage::Pace::lockstep);
        // A new storage, so what it finds comes from the disk. By now the load or this read has
        // moved the thing away.
        EXPECT_FALSE(at_once.read_now("save").has_value());
        EXPECT_FALSE(fs::exists(fs::symlink_status(save))) << "it is not left in the way";
        at_once.create_if_missing("save");
        EXPECT_EQ(at_once.read_now("save"), "");
        // Set aside means kept under another name, not deleted.
        EXPECT_TRUE(fs::exists(fs::symlink_status(temporary.path / "save.damaged")));
    }
}

TEST_F(FileStorageTest, AFolderThatIsAPlainFileHoldsNoSaveAndTakesNone) {
    std::ofstream{folder / "plain"} << "not a folder";
    // A path that leads through a plain file cannot hold anything, so a load counts it as missing,
    // while a save has nowhere to go.
    EXPECT_EQ(answer(storage.load("plain/save")).status, StorageStatus::missing);
    EXPECT_EQ(answer(storage.save("plain/save", "new")).status, StorageStatus::failed);
}

} // namespace
} // namespace sorvane
