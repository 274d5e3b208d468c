// Speed of the three user actions in the model, against the stand-in
// platform with its recording switched off: what the program itself costs,
// without a window system.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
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

// The longest page, "yi", laid out over the page "ji" (100 characters),
// through the grid buttons' click procedures. One iteration is two page
// fills ("ji", then "yi") with Back after each; the counter gives the time
// per page fill.
void BM_PageFillLongestAfterLong(benchmark::State& state) {
  QuietSession s;
  s.program.ChooseItem('Y' - 'A');
  s.program.existingForm2()->SetCaption(Command(2), u"ji");
  const auto click = [&](int button) {
    s.program.Click(WindowId::Form2, Command(button));
    s.program.Click(WindowId::form1, Command(117));
  };
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    click(2);
    click(7);
  }
  state.counters["fills/s"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
  state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                   static_cast<double>(state.iterations()));
  if (s.program.existingform1()->Find(Command(103))->caption != u"嗌") state.SkipWithError("not laid out");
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
