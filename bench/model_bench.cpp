// Speed of the three user actions in the model, against the stand-in
// platform with its recording switched off: what the program itself costs,
// without a window system. Every iteration checks that it did what the
// benchmark names; one that did not makes the run fail.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench/allocation_counter.h"
#include "bench/failed_runs.h"
#include "bench/table_page.h"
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

// The pointer over a character of the given page and position, at a new
// place each time: the drawing position differs from the last move's, so
// finding it at the new place shows that this move's lookup ran.
void Hover(benchmark::State& state, char letter, int gridButton, int position) {
  QuietSession s;
  s.Open(letter, gridButton);
  form1& characters = *s.program.existingform1();
  const float left = characters.Find(Command(position))->left;
  float x = 10;
  std::int64_t missed = 0;
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    s.program.MouseMove(WindowId::form1, Command(position), 0, 0, x, 20);
    if (characters.currentX() != left + x) ++missed;
    x = x > 400 ? 10 : x + 1;
  }
  ReportAllocations(state, before);
  if (missed > 0) FailRun(state, std::to_string(missed) + " moves ran no hover lookup");
  if (s.program.CurrentCode.empty()) FailRun(state, "no code found");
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
  // After each page, its last character stands on its button, and no
  // character button after it has one.
  const auto open = [&](int button, std::u16string_view page) {
    s.program.Click(WindowId::Form2, Command(button));
    const form1* characters = s.program.existingform1();
    const int last = static_cast<int>(page.size());
    const bool laidOut = characters->Find(Command(last))->caption == page.substr(page.size() - 1) &&
                         characters->Find(Command(last + 1))->caption.empty();
    s.program.Click(WindowId::form1, Command(117));
    return laidOut;
  };
  const std::u16string_view ji = PageOf(2, u"ji"), yi = PageOf(7, u"yi");
  std::int64_t missed = 0;
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    if (!open(2, ji)) ++missed;
    if (!open(7, yi)) ++missed;
  }
  state.counters["fills/s"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
  state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                   static_cast<double>(state.iterations()));
  if (missed > 0) FailRun(state, std::to_string(missed) + " page fills did not lay out their page");
}

// Start-up to the main window shown.
void BM_StartUp(benchmark::State& state) {
  std::int64_t missed = 0;
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    testing::RecordingPlatform platform;
    platform.recording = false;
    Program program(platform);
    program.Start();
    const Form2* main = program.existingForm2();
    if (main == nullptr || !main->shown() || main->Find(Command(6))->caption != u"ao") ++missed;
  }
  ReportAllocations(state, before);
  if (missed > 0) FailRun(state, std::to_string(missed) + " start-ups showed no filled main window");
}

BENCHMARK(BM_HoverWorstCase);
BENCHMARK(BM_HoverTypical);
BENCHMARK(BM_PageFillLongestAfterLong);
BENCHMARK(BM_StartUp);

}  // namespace
}  // namespace wubi::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return wubi::bench::AnyRunFailed() ? 1 : 0;
}
