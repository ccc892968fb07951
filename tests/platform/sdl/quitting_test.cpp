/*
 * Runs a whole game in a forked child that gets SIGTERM just after it asks for a save, and checks
 * from the parent that it exits by itself with the save written. A named pipe already lies at
 * save.tmp, where a plain open for writing would wait for a reader that never comes. The parent
 * therefore polls with a time limit before it reads the exit status and the file.
 */
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/window.h"
#include "platform/services/file_storage.h"
#include "support/temporary_folder.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

namespace sorvane {
namespace {

// Saves in its first frame, and is then told to end, as a system that shuts down tells it.
class EndedWhileSaving final : public Playable {
public:
    explicit EndedWhileSaving(Storage& storage) : storage_(storage) {}

    void step(const InputFrame&) override {
        if (++frames_ == 1) {
            saving_ = storage_.save("save", "progress");
            // SDL turns SIGTERM into a quit event, so the process is not killed on the spot.
            std::raise(SIGTERM);
        }
        if (saving_ && storage_.poll(*saving_)) saving_.reset();
    }
    Picture draw() const override { return {.size = {960, 540}}; }
    bool save_pending() const override { return saving_.has_value(); }

private:
    Storage& storage_;
    std::optional<StorageTicket> saving_;
    int frames_ = 0;
};

TEST(Quitting, SigtermEndsTheGameWithItsSaveMadeThoughAPipeStandsWhereItsTemporaryGoes) {
    const TemporaryFolder temporary;
    ASSERT_EQ(mkfifo((temporary.path / "save.tmp").c_str(), 0600), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        {
            // The storage comes first so that it is destroyed last, after the playable that refers
            // to it. The scope ends before _exit, which runs no destructors.
            FileStorage storage(temporary.path, FileStorage::Pace::background);
            EndedWhileSaving playable(storage);
            Window("test", find_asset_folder()).run(playable);
        }
        // Skips the exit handlers and buffered output that fork copied from the test program.
        _exit(EXIT_SUCCESS);
    }

    int ending = 0;
    pid_t ended = 0;
    // Not a measure of speed: a game that waits on the pipe would otherwise hang the test.
    for (int wait = 0; wait < 1000 && (ended = waitpid(game, &ending, WNOHANG)) == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended != game) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        FAIL() << "the game is still there 10 s after SIGTERM";
    }
    // A child that the signal itself had killed would fail WIFEXITED.
    EXPECT_TRUE(WIFEXITED(ending) && WEXITSTATUS(ending) == EXIT_SUCCESS);
    std::string saved;
    std::ifstream{temporary.path / "save"} >> saved;
    EXPECT_EQ(saved, "progress");
}

} // namespace
} // namespace sorvane
