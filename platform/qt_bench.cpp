// Speed of the three user actions through the real Qt layer, on Qt's
// offscreen platform: real widgets, real events, and the repaint they cause
// processed before the next action. Every iteration checks that it did what
// the benchmark names; one that did not makes the run fail.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <string_view>

#include "bench/allocation_counter.h"
#include "bench/failed_runs.h"
#include "bench/table_page.h"
#include "platform/qt_platform.h"
#include "platform/window_widget.h"
#include "pages/syllable_page.h"
#include "shell/program.h"
#include "shell/window.h"

namespace wubi::bench {
namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

// The Qt layer, counting the hover lookups that run: each one, and nothing
// else, sets a character button's mouse pointer.
class CountingQtPlatform : public QtPlatform {
 public:
  CountingQtPlatform() : QtPlatform([](std::string_view) {}) {}
  std::int64_t lookups = 0;
  void Access(const MemberAccess& access) override {
    if (access.member == Member::MousePointer && access.kind == AccessKind::Write) ++lookups;
    QtPlatform::Access(access);
  }
};

// The desktop program in-process, errors kept instead of shown in a box.
struct DesktopSession {
  CountingQtPlatform platform;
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
  QString Text(WindowId window, ControlId control) {
    return static_cast<QAbstractButton&>(Widget(window, control)).text();
  }
  void Click(WindowId window, ControlId control) {
    static_cast<QAbstractButton&>(Widget(window, control)).click();
    QCoreApplication::processEvents();
  }
  void Open(char letter, int gridButton) {
    program.ChooseItem(letter - 'A');
    Click(WindowId::Form2, Command(gridButton));
  }

  // A place on a character button where the button is topmost, as a user
  // points at the part of a character that the code box leaves free. The
  // box is lower than a button, so one corner is always free.
  QPoint UncoveredPlace(int position) {
    QWidget& button = Widget(WindowId::form1, Command(position));
    for (const QPoint corner : {QPoint(1, 1), QPoint(1, 23), QPoint(31, 1), QPoint(31, 23)}) {
      if (button.window()->childAt(button.pos() + corner) == &button) return corner;
    }
    return {1, 1};  // covered everywhere: the check after the move reports it
  }

  // A real mouse-move event at a place on a character button, delivered as
  // the window system does, then the repaint it causes. True when it ran
  // exactly one hover lookup.
  bool Hover(int position, QPoint place) {
    QWidget& button = Widget(WindowId::form1, Command(position));
    QMouseEvent move(QEvent::MouseMove, QPointF(place), button.mapToGlobal(QPointF(place)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    const std::int64_t before = platform.lookups;
    QCoreApplication::sendEvent(&button, &move);
    QCoreApplication::processEvents();
    return platform.lookups == before + 1;
  }
};

// Two places on a character button (33 x 25 pixels), each outside the code
// box that a move to the other one leaves behind: the box hangs right and
// down from the pointer, and each place lies left of or above the other.
// Alternating between them, every move reaches the button, never the box.
constexpr QPoint kHoverPlaces[2] = {{25, 3}, {3, 20}};

void Hover(benchmark::State& state, char letter, int gridButton, int position) {
  DesktopSession s;
  s.Open(letter, gridButton);
  std::size_t turn = 0;
  std::int64_t missed = 0;
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    if (!s.Hover(position, kHoverPlaces[turn++ % 2])) ++missed;
  }
  state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                   static_cast<double>(state.iterations()));
  state.counters["lookups"] = static_cast<double>(static_cast<std::int64_t>(state.iterations()) - missed);
  if (missed > 0) FailRun(state, std::to_string(missed) + " moves ran no hover lookup");
  if (s.program.CurrentCode.empty()) FailRun(state, "no code found");
}

// Worst case: 作 of "zuo" is the last of position 1's 403 entries.
void BM_QtHoverWorstCase(benchmark::State& state) { Hover(state, 'Z', 37, 1); }
// Typical: a character in the middle of a medium page and list.
void BM_QtHoverTypical(benchmark::State& state) { Hover(state, 'L', 10, 12); }

// "ji" then "yi", each clicked on its grid button and left with Back.
void BM_QtPageFillLongestAfterLong(benchmark::State& state) {
  DesktopSession s;
  s.program.ChooseItem('Y' - 'A');
  s.program.existingForm2()->SetCaption(Command(2), u"ji");
  // After each page, its last character stands on its button, and no
  // character button after it has one.
  const auto open = [&](int button, std::u16string_view page) {
    s.Click(WindowId::Form2, Command(button));
    const int last = static_cast<int>(page.size());
    const bool laidOut = s.Text(WindowId::form1, Command(last)) == QString::fromUtf16(&page.back(), 1) &&
                         s.Text(WindowId::form1, Command(last + 1)).isEmpty();
    s.Click(WindowId::form1, Command(117));
    return laidOut;
  };
  const std::u16string_view ji = PageOf(2, u"ji"), yi = PageOf(7, u"yi");
  std::int64_t missed = 0;
  for (auto _ : state) {
    if (!open(2, ji)) ++missed;
    if (!open(7, yi)) ++missed;
  }
  state.counters["fills/s"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
  if (missed > 0) FailRun(state, std::to_string(missed) + " page fills did not lay out their page");
}

// In-process, with Qt already up: from nothing to the main window shown and
// painted. Closing and destroying it is not timed.
void BM_QtStartUpInProcess(benchmark::State& state) {
  std::int64_t missed = 0;
  for (auto _ : state) {
    auto s = std::make_unique<DesktopSession>();
    const QWidget* main = s->platform.WindowOf(WindowId::Form2);
    if (main == nullptr || !main->isVisible() || s->Text(WindowId::Form2, Command(6)) != "ao") ++missed;
    state.PauseTiming();
    s->program.Close(WindowId::Form2);
    s.reset();
    state.ResumeTiming();
  }
  if (missed > 0) FailRun(state, std::to_string(missed) + " start-ups showed no filled main window");
}

// Every letter, every syllable and every character once, as a user would
// go through them all: the process's peak memory after that is the most the
// program needs. The time is that of the whole walk.
void BM_QtEveryPageAndEveryCode(benchmark::State& state) {
  std::int64_t pages = 0, hovers = 0, missed = 0;
  for (auto _ : state) {
    DesktopSession s;
    for (int letter = 0; letter < 26; ++letter) {
      s.program.ChooseItem(letter);
      for (int grid = 2; grid <= 37; ++grid) {
        if (s.Text(WindowId::Form2, Command(grid)).isEmpty()) continue;
        s.Click(WindowId::Form2, Command(grid));
        ++pages;
        for (int k = 1; k <= 103 && !s.Text(WindowId::form1, Command(k)).isEmpty(); ++k) {
          if (!s.Hover(k, s.UncoveredPlace(k))) ++missed;
          ++hovers;
        }
        s.Click(WindowId::form1, Command(117));
      }
    }
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["hovers"] = static_cast<double>(hovers);
  state.counters["peak MB"] = PeakMegabytes();
  if (missed > 0) FailRun(state, std::to_string(missed) + " moves ran no hover lookup");
  // Every page and every place of the tables, no more and no fewer.
  std::int64_t tablePages = 0, tablePlaces = 0;
  for (int grid = kFirstGridPosition; grid <= kLastGridPosition; ++grid) {
    for (const SyllablePage& page : SyllablePagesAt(grid)) {
      ++tablePages;
      tablePlaces += static_cast<std::int64_t>(page.characters.size());
    }
  }
  if (pages != tablePages || hovers != tablePlaces) {
    FailRun(state, "walked " + std::to_string(pages) + " pages and " + std::to_string(hovers) +
                       " places, not all " + std::to_string(tablePages) + " and " + std::to_string(tablePlaces));
  }
}

BENCHMARK(BM_QtHoverWorstCase);
BENCHMARK(BM_QtHoverTypical);
BENCHMARK(BM_QtPageFillLongestAfterLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtStartUpInProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtEveryPageAndEveryCode)->Unit(benchmark::kMillisecond)->Iterations(1);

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
  return wubi::bench::AnyRunFailed() ? 1 : 0;
}
