/*
 * Checks that when one worker throws, run_workers asks the others to stop and passes the same
 * error on to its caller.
 */
#include "sim/workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace sorvane::sim {
namespace {

using namespace std::chrono_literals;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Workers, AMistakeInOneStopsTheOthersAndIsThrownHere) {
    constexpr unsigned threads = 4;
    std::atomic<unsigned> stopped = 0;
    const auto work = [&](unsigned worker, const std::stop_token& stop) {
        if (worker == 2) throw std::runtime_error("Level9.inputs:3: 'jupm' is not a key");
        // Bounded, so that a stop which never comes fails the test rather than hanging it.
        std::condition_variable_any never;
        std::mutex lock;
        std::unique_lock held(lock);
        // Nothing notifies and the predicate stays false, so the wait ends by a stop request or
        // after 60 seconds, and just the former is counted.
        static_cast<void>(never.wait_for(held, stop, 60s, [] { return false; }));
        if (stop.stop_requested()) ++stopped;
    };
    EXPECT_THAT([&] { run_workers(threads, work); },
                ThrowsMessage<std::runtime_error>(StrEq("Level9.inputs:3: 'jupm' is not a key")));
    // Worker 2 threw before counting, which leaves 3.
    EXPECT_EQ(stopped, threads - 1);
}

} // namespace
} // namespace sorvane::sim
