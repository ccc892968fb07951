#pragma once

namespace CLI {
class App;
}

// Each adds one command, which does its work when the arguments have been parsed.
// A mistake in the arguments, the inputs or a room is thrown, as one line.
namespace sorvane::sim {

inline constexpr int failure_status = 1; // the game did not do what it should
inline constexpr int mistake_status = 2;

void add_run(CLI::App& app);
void add_watch(CLI::App& app);
void add_picture(CLI::App& app);
void add_sheet(CLI::App& app);
void add_list(CLI::App& app);
void add_check(CLI::App& app);
void add_solve(CLI::App& app);
void add_join(CLI::App& app);
void add_replay(CLI::App& app);
void add_fuzz(CLI::App& app);

} // namespace sorvane::sim
