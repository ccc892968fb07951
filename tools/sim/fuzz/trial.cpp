/*
 * Forks a child that plays the frames, waits for it to end, and turns its exit status and what it
 * left in shared memory into a Mishap. The child counts a frame before it plays it, so the count
 * names the frame at hand even if a signal kills the child there.
 */
#include "sim/fuzz/trial.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <memory>
#include <system_error>

namespace sorvane::sim {
namespace {

// The alarm is set before frames 1, 17, 33 and so on, and replaces the one before, so sixteen
// frames share one allowance of `seconds_per_frame`.
constexpr int frames_per_alarm = 16;

// What the trial's process leaves for its parent, in memory that they share.
struct Log {
    long long frame = 0;
    std::array<char, 512> finding{};
};

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

std::shared_ptr<Log> shared_log() {
    void* memory = mmap(nullptr, sizeof(Log), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) fail("cannot share memory with a trial");
    return {new (memory) Log, [](Log* log) { munmap(log, sizeof(Log)); }};
}

[[noreturn]] void play(long long frames, const FramePlayer& play_frame, unsigned seconds_per_frame,
                       Log& log) {
    std::optional<std::string> finding;
    try {
        while (!finding && log.frame < frames) {
            // Setting the alarm can cost more than a frame.
            if (log.frame++ % frames_per_alarm == 0) alarm(seconds_per_frame);
            finding = play_frame();
        }
    } catch (const std::exception& error) {
        finding = std::string("the game throws: ") + error.what();
    }
    // No terminator is copied: the last byte stays zero, so a finding is cut to 511 characters.
    if (finding) finding->copy(log.finding.data(), log.finding.size() - 1);
    // Ends the child without running the exit handlers it inherited or flushing its copies of the
    // parent's stdio buffers.
    _exit(0);
}

std::string cause_of_death(int status) {
    if (!WIFSIGNALED(status)) return "the game stops with status " + std::to_string(WEXITSTATUS(status));
    if (WTERMSIG(status) == SIGALRM) return "the frame does not end";
    return std::string("the game crashes: ") + strsignal(WTERMSIG(status));
}

} // namespace

std::optional<Mishap> run_trial(long long frames, const FramePlayer& play_frame, unsigned seconds_per_frame) {
    const std::shared_ptr<Log> log = shared_log();
    const pid_t child = fork();
    if (child < 0) fail("cannot start a trial");
    if (child == 0) play(frames, play_frame, seconds_per_frame, *log);

    int status = 0;
    if (waitpid(child, &status, 0) < 0) fail("cannot wait for a trial");
    if (status != 0) return Mishap{log->frame, cause_of_death(status)};
    if (log->finding[0] != '\0') return Mishap{log->frame, log->finding.data()};
    return std::nullopt;
}

} // namespace sorvane::sim
