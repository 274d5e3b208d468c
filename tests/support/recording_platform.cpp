/*
 * Records what the program does to its windows and, while `recording` is on, logs each member
 * access and window operation as readable text. It can also make one chosen access throw a
 * RuntimeError, picked either by a predicate or by its position in the count of accesses. Every
 * access runs through Access, which logs first and then decides whether to fail. Text widths come
 * from the `widths` table, or from a fixed width per UTF-16 unit. Errors, opened addresses,
 * started programs and process ends are collected for tests to inspect.
 */
#include "tests/support/recording_platform.h"

#include "shell/errors.h"
#include "shell/window.h"

namespace wubi::testing {

// The predicate is cleared once it fires, so it fails a single access; calling this again replaces
// any predicate still waiting.
void RecordingPlatform::FailOnce(std::function<bool(const MemberAccess&)> when) {
  failWhen_ = std::move(when);
}

// Counting starts at the next access: n = 0 fails it and n = 2 fails the third. After it fires the
// countdown sits at -1, and negative values never fire.
void RecordingPlatform::FailAccessNumber(int n) { failCountdown_ = n; }

void RecordingPlatform::ClearLog() {
  log.clear();
  accesses.clear();
}

void RecordingPlatform::Note(std::string entry) {
  if (recording) log.push_back(std::move(entry));
}

// The access is logged before the failure check, so a failing access still shows in the log. Both
// triggers are checked each time, and a matching predicate is used up even when the countdown
// fires as well.
void RecordingPlatform::Access(const MemberAccess& access) {
  if (recording) {
    accesses.push_back(access);
    log.push_back(Describe(access));
  }
  bool fail = false;
  if (failWhen_ && failWhen_(access)) {
    failWhen_ = nullptr;
    fail = true;
  }
  if (failCountdown_ >= 0 && failCountdown_-- == 0) fail = true;
  if (fail) throw RuntimeError("injected failure of " + Describe(access));
}

void RecordingPlatform::Build(const Window& window) { Note("Build " + WindowName(window.id())); }
void RecordingPlatform::Show(const Window& window) { Note("Show " + WindowName(window.id())); }
void RecordingPlatform::Hide(const Window& window) { Note("Hide " + WindowName(window.id())); }
void RecordingPlatform::Redraw(const Window&, ControlId) {}

// An entry in `widths` wins; otherwise, for example, u"abc" measures 3 × kWidthPerUnit.
float RecordingPlatform::TextWidth(const Window&, std::u16string_view text) {
  if (failTextWidth) throw RuntimeError("text cannot be measured");
  const auto it = widths.find(std::u16string(text));
  if (it != widths.end()) return it->second;
  return kWidthPerUnit * static_cast<float>(text.size());
}

void RecordingPlatform::Unload(const Window& window) { Note("Unload " + WindowName(window.id())); }

void RecordingPlatform::OpenAddress(std::string_view address) {
  addresses.emplace_back(address);
  Note("OpenAddress " + std::string(address));
}

void RecordingPlatform::StartProgram(std::string_view path, int windowStyle) {
  startedPrograms.emplace_back(std::string(path), windowStyle);
}

void RecordingPlatform::EndProcess() {
  ++endProcessCount;
  Note("EndProcess");
}

void RecordingPlatform::ReportError(std::string_view message) {
  errors.emplace_back(message);
  Note("Error " + std::string(message));
}

// Matches only an access equal in all four fields; the arguments are captured by value.
std::function<bool(const MemberAccess&)> Is(WindowId window, ControlId control, Member member,
                                            AccessKind kind) {
  return [=](const MemberAccess& a) {
    return a.window == window && a.control == control && a.member == member && a.kind == kind;
  };
}

}  // namespace wubi::testing
