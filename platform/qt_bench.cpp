// Speed of the three user actions through the real Qt layer, on Qt's
// offscreen platform: real widgets, real events, and the repaint they cause
// processed before the next action.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

#include "bench/allocation_counter.h"
#include "platform/qt_platform.h"
#include "platform/units.h"
#include "platform/window_widget.h"
#include "shell/program.h"

namespace wubi::bench {
namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

// The desktop program in-process, errors kept instead of shown in a box.
struct DesktopSession {
  QtPlatform platform{[](std::string_view) {}};
  Program program{platform};

  DesktopSession() {
    platform.Attach(program);
    program.Start();
    QCoreApplication::processEvents();
  }
  ~DesktopSession() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  QWidget& Widget(WindowId window, ControlId control) {
    return *platform.WindowOf(window)->ControlWidget(control);
  }
  void Click(WindowId window, ControlId control) {
    static_cast<QAbstractButton&>(Widget(window, control)).click();
    QCoreApplication::processEvents();
  }
  void Open(char letter, int gridButton) {
    program.ChooseItem(letter - 'A');
    Click(WindowId::Form2, Command(gridButton));
  }
};

// A real mouse-move event delivered to the character button, then the
// repaint it causes.
void Hover(benchmark::State& state, char letter, int gridButton, int position) {
  DesktopSession s;
  s.Open(letter, gridButton);
  QWidget& button = s.Widget(WindowId::form1, Command(position));
  int x = 2;
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    const QPointF local(x, 3);
    QMouseEvent move(QEvent::MouseMove, local, button.mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &move);
    QCoreApplication::processEvents();
    x = x > 25 ? 2 : x + 1;
  }
  state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                   static_cast<double>(state.iterations()));
  if (s.program.CurrentCode.empty()) state.SkipWithError("no code found");
}

void BM_QtHoverWorstCase(benchmark::State& state) { Hover(state, 'Z', 37, 1); }
void BM_QtHoverTypical(benchmark::State& state) { Hover(state, 'L', 10, 12); }

// "ji" then "yi", each clicked on its grid button and left with Back.
void BM_QtPageFillLongestAfterLong(benchmark::State& state) {
  DesktopSession s;
  s.program.ChooseItem('Y' - 'A');
  s.program.existingForm2()->SetCaption(Command(2), u"ji");
  const auto open = [&](int button) {
    s.Click(WindowId::Form2, Command(button));
    s.Click(WindowId::form1, Command(117));
  };
  for (auto _ : state) {
    open(2);
    open(7);
  }
  state.counters["fills/s"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

// From nothing to the main window shown and painted.
void BM_QtStartUp(benchmark::State& state) {
  for (auto _ : state) {
    DesktopSession s;
    benchmark::DoNotOptimize(s.platform.WindowOf(WindowId::Form2));
    state.PauseTiming();
    s.program.Close(WindowId::Form2);
    state.ResumeTiming();
  }
  state.counters["peak MB"] = PeakMegabytes();
}

BENCHMARK(BM_QtHoverWorstCase);
BENCHMARK(BM_QtHoverTypical);
BENCHMARK(BM_QtPageFillLongestAfterLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wubi::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform warns on every raise; the figures are what count.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
