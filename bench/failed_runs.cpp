/*
 * Remembers whether any benchmark called FailRun, which logs the reason to stderr and marks that
 * benchmark as errored.
 */
#include "bench/failed_runs.h"

#include <cstdio>

namespace wubi::bench {

namespace {
// Set only by FailRun and never cleared, so a single failure anywhere keeps AnyRunFailed true for
// the rest of the process.
bool anyRunFailed = false;
}

void FailRun(benchmark::State& state, const std::string& why) {
  anyRunFailed = true;
  std::fprintf(stderr, "benchmark failed: %s\n", why.c_str());
  state.SkipWithError(why.c_str());
}

bool AnyRunFailed() { return anyRunFailed; }

}  // namespace wubi::bench
