#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace wubi::bench {

// A benchmark whose iterations did not all do what it names reports why,
// and the whole run then exits with a failure instead of printing a figure
// for work that was not done.
void FailRun(benchmark::State& state, const std::string& why);
bool AnyRunFailed();

}  // namespace wubi::bench
