#pragma once

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/qt_platform.h"
#include "shell/errors.h"
#include "shell/program.h"
#include "shell/window.h"

namespace wubi::testing {

// The Qt layer with what it asks of the world written down instead of done:
// no browser is started, the event loop is not ended, errors are kept.
class ObservedQtPlatform : public QtPlatform {
 public:
  ObservedQtPlatform()
      : QtPlatform([this](std::string_view message) { errors.emplace_back(message); }) {}

  std::vector<MemberAccess> accesses;
  std::vector<std::string> errors;
  std::vector<std::string> addresses;
  int endCount = 0;
  // The next member access for which this holds fails once.
  std::function<bool(const MemberAccess&)> failOnce;

  void Access(const MemberAccess& access) override {
    accesses.push_back(access);
    if (failOnce && failOnce(access)) {
      failOnce = nullptr;
      throw RuntimeError("cannot " + Describe(access));
    }
    QtPlatform::Access(access);
  }
  void OpenAddress(std::string_view address) override { addresses.emplace_back(address); }
  void EndProcess() override { ++endCount; }

  int Count(WindowId window, ControlId control, Member member, AccessKind kind) const {
    return static_cast<int>(
        std::count_if(accesses.begin(), accesses.end(), [&](const MemberAccess& a) {
          return a.window == window && a.control == control && a.member == member && a.kind == kind;
        }));
  }
};

// A started program drawn by the Qt layer on real widgets.
struct QtSession {
  ObservedQtPlatform platform;
  Program program{platform};

  QtSession() {
    platform.Attach(program);
    program.Start();
  }
  ~QtSession() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  QWidget* WindowOf(WindowId window) { return platform.WindowOf(window); }
  QWidget* Widget(WindowId window, ControlId control) {
    auto* shown = platform.WindowOf(window);
    return shown == nullptr ? nullptr : shown->ControlWidget(control);
  }
  template <typename Kind>
  Kind* Widget(WindowId window, ControlId control) {
    return qobject_cast<Kind*>(Widget(window, control));
  }
  const Control& Model(WindowId window, ControlId control) {
    return *program.Existing(window)->Find(control);
  }
  // How often Combo1_Click ran: it blanks the grid's last button each time,
  // which no letter but Z writes again.
  int LetterChoices() const {
    return platform.Count(WindowId::Form2, Command(37), Member::Caption, AccessKind::Write);
  }

  // The pointer moved to this place in the window, delivered as the window
  // system does: to the topmost control there.
  void PointAt(WindowId window, QPoint place) {
    QTest::mouseMove(WindowOf(window)->windowHandle(), place);
  }
  // The left button pressed at a place with no move before it (the window
  // appeared under a still pointer), then moves with the button held to
  // each of `path`, and the release there; all delivered as the window
  // system does, to the window.
  void Drag(WindowId window, QPoint pressed, std::initializer_list<QPoint> path) {
    QWindow* native = WindowOf(window)->windowHandle();
    QTest::mousePress(native, Qt::LeftButton, {}, pressed);
    QPoint last = pressed;
    for (const QPoint place : path) {
      QTest::mouseMove(native, place);
      last = place;
    }
    QTest::mouseRelease(native, Qt::LeftButton, {}, last);
  }
  // The user opens the page of a grid button on the main window.
  void ClickGrid(int n) { QTest::mouseClick(Widget(WindowId::Form2, Command(n)), Qt::LeftButton); }
};

}  // namespace wubi::testing
