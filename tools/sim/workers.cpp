/*
 * Runs one callable on several threads and hands the first exception back to the caller. A worker
 * that throws stores it under a lock and requests a stop, which the others notice only by checking
 * their token.
 */
#include "sim/workers.h"

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace sorvane::sim {

void run_workers(unsigned threads, const std::function<void(unsigned worker, std::stop_token stop)>& work) {
    std::stop_source stop;
    std::mutex mistake_lock;
    std::exception_ptr mistake;
    const auto guarded = [&](unsigned worker) {
        try {
            work(worker, stop.get_token());
        } catch (...) {
            const std::scoped_lock lock(mistake_lock);
            if (!mistake) mistake = std::current_exception();
            stop.request_stop();
        }
    };
    {
        // Leaving this scope joins the threads, so the exception can be read below without the
        // lock.
        std::vector<std::jthread> workers;
        for (unsigned worker = 0; worker < threads; ++worker) workers.emplace_back(guarded, worker);
    }
    if (mistake) std::rethrow_exception(mistake);
}

} // namespace sorvane::sim
