#include "platform/qt_platform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSignalBlocker>
#include <QUrl>

#include "platform/control_widgets.h"
#include "platform/fonts.h"
#include "platform/units.h"
#include "shell/errors.h"
#include "shell/window.h"

namespace wubi {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void QtPlatform::ShowErrorBox(std::string_view message) {
  QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), FromUtf8(message));
}

QtPlatform::QtPlatform(ErrorReporter reportError) : reportError_(std::move(reportError)) {}

QtPlatform::~QtPlatform() = default;

void QtPlatform::Attach(Program& program) { program_ = &program; }

desktop::WindowWidget* QtPlatform::WindowOf(WindowId window) const {
  const auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : found->second.get();
}

// Qt's setters do not fail, so there is nothing to refuse here.
void QtPlatform::Access(const MemberAccess&) {}

void QtPlatform::Build(const Window& window) {
  if (program_ == nullptr) throw RuntimeError("the window layer has no program attached");
  Unload(window);  // a window left from an earlier load, if any
  windows_[window.id()] = std::make_unique<desktop::WindowWidget>(*program_, window);
}

void QtPlatform::Show(const Window& window) {
  if (desktop::WindowWidget* shown = WindowOf(window.id())) shown->ShowInFront();
}

void QtPlatform::Hide(const Window& window) {
  if (desktop::WindowWidget* hidden = WindowOf(window.id())) hidden->hide();
}

void QtPlatform::Redraw(const Window& window, ControlId control) {
  const desktop::WindowWidget* drawn = WindowOf(window.id());
  const Control* state = window.Find(control);
  QWidget* widget = drawn == nullptr ? nullptr : drawn->ControlWidget(control);
  if (widget == nullptr || state == nullptr) return;
  // A program write is never reported back as the user's action.
  const QSignalBlocker blockWidget(widget);
  auto* letters = qobject_cast<QComboBox*>(widget);
  const QSignalBlocker blockField(letters != nullptr ? letters->lineEdit() : nullptr);
  desktop::ShowControlState(*widget, *state);
}

float QtPlatform::TextWidth(const Window& window, std::u16string_view text) {
  if (text.empty()) return 0.0f;
  const QFontMetricsF metrics(desktop::QtFont(window.design().font));
  return desktop::TwipsFromPixels(metrics.horizontalAdvance(desktop::QtText(text)));
}

void QtPlatform::Unload(const Window& window) {
  const auto found = windows_.find(window.id());
  if (found == windows_.end()) return;
  // The close box's own event may still be on the stack: delete later.
  desktop::WindowWidget* closed = found->second.release();
  windows_.erase(found);
  closed->hide();
  closed->deleteLater();
}

// Desktops here take no show command with an address, so the browser opens
// in whatever window size it chooses, not necessarily maximised. Whether the
// address could be opened is not reported.
void QtPlatform::OpenAddress(std::string_view address) {
  QDesktopServices::openUrl(QUrl(FromUtf8(address)));
}

// The window style cannot be passed on: a started program chooses its own
// first window here.
void QtPlatform::StartProgram(std::string_view path, int) {
  QProcess::startDetached(FromUtf8(path), {});
}

// Ends the event loop for good; a quit request could be refused by a window.
// Before the loop runs this does nothing, and the program entry checks for a
// program that ended during start-up.
void QtPlatform::EndProcess() { QCoreApplication::exit(0); }

void QtPlatform::ReportError(std::string_view message) {
  if (reportError_) reportError_(message);
}

}  // namespace wubi
