#pragma once

#include <functional>
#include <stop_token>

namespace sorvane::sim {

// Runs work(worker, stop) on threads of its own, for each worker from 0 to threads - 1, and waits for them
// all. What one of them throws asks the others to stop, and is thrown here once they have: the first, if
// several do.
void run_workers(unsigned threads, const std::function<void(unsigned worker, std::stop_token stop)>& work);

} // namespace sorvane::sim
