#pragma once

#include <initializer_list>
#include <utility>

// What every benchmark shares: the number of records it runs on and its goal, printed beside
// the measured time as goal_ms and ratio_to_goal (at most 1 meets the goal).
namespace bench {

// HELVAREK_BENCH_RECORDS when it holds a positive number, else vychozi; benchmarks that
// compare several sizes scale them by it.
int pocetZaznamu(int vychozi = 20000);

// The goals in milliseconds of the benchmarks named (every argument of each). A benchmark
// that measures against a baseline of its own run sets goal_ms and ratio_to_goal itself.
bool cile(std::initializer_list<std::pair<const char *, double>> nazvyACile);

// The main of every benchmark: runs them with a display that adds the goals.
int spust(int argc, char **argv);

} // namespace bench
