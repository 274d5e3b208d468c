// Speed of the three user actions in the model, against the stand-in
// platform with its recording switched off: what the program itself costs,
// without a window system.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "pages/page_fill.h"
#include "shell/program.h"
#include "tests/support/recording_platform.h"

namespace wubi::bench {
namespace {

struct QuietSession {
  testing::RecordingPlatform platform;
  Program program{platform};
  QuietSession() {
    platform.recording = false;
    program.Start();
  }
  void Open(char letter, int gridButton) {
    program.ChooseItem(letter - 'A');
    program.Click(WindowId::Form2, Command(gridButton));
  }
};

void ReportAllocations(benchmark::State& state, std::size_t before) {
  state.counters["allocs/op"] = benchmark::Counter(
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}

// The pointer over a character of the given page and position.
void Hover(benchmark::State& state, char letter, int gridButton, int position) {
  QuietSession s;
  s.Open(letter, gridButton);
  float x = 10;
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    s.program.MouseMove(WindowId::form1, Command(position), 0, 0, x, 20);
    x = x > 400 ? 10 : x + 1;
  }
  ReportAllocations(state, before);
  if (s.program.CurrentCode.empty()) state.SkipWithError("no code found");
}

// Worst case: 作 of "zuo" is the last of position 1's 403 entries.
void BM_HoverWorstCase(benchmark::State& state) { Hover(state, 'Z', 37, 1); }
// Typical: a character in the middle of a medium page and list.
void BM_HoverTypical(benchmark::State& state) { Hover(state, 'L', 10, 12); }

// The longest page, "yi", laid out over the page "ji" (100 characters).
void BM_PageFillLongestAfterLong(benchmark::State& state) {
  QuietSession s;
  s.Open('Y', 7);
  Form2& main = *s.program.existingForm2();
  main.SetCaption(Command(2), u"ji");
  const auto ji = SyllablePagesAt(2);
  const auto yi = SyllablePagesAt(7);
  std::size_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PageFill(s.program, main, Command(2), ji);
    const std::size_t before = AllocationCount();
    state.ResumeTiming();
    PageFill(s.program, main, Command(7), yi);
    allocations += AllocationCount() - before;
  }
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// Start-up to the main window shown.
void BM_StartUp(benchmark::State& state) {
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    testing::RecordingPlatform platform;
    platform.recording = false;
    Program program(platform);
    program.Start();
    benchmark::DoNotOptimize(program.existingForm2());
  }
  ReportAllocations(state, before);
}

BENCHMARK(BM_HoverWorstCase);
BENCHMARK(BM_HoverTypical);
BENCHMARK(BM_PageFillLongestAfterLong);
BENCHMARK(BM_StartUp);

}  // namespace
}  // namespace wubi::bench

BENCHMARK_MAIN();
