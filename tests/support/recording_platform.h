#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/platform.h"

namespace wubi::testing {

// A stand-in for the window system: records what the model asks, answers
// text widths from a fixed table, and can make one member operation fail.
class RecordingPlatform : public Platform {
 public:
  // Text widths: an entry of `widths`, else kWidthPerUnit per UTF-16 unit.
  static constexpr float kWidthPerUnit = 105.0f;
  std::map<std::u16string, float> widths;

  // Everything asked, in order: member accesses as Describe() gives them,
  // and the other operations as "Build form1", "Show Form2", ...
  std::vector<std::string> log;
  std::vector<MemberAccess> accesses;
  std::vector<std::string> errors;     // reported to the user
  std::vector<std::string> addresses;  // asked to be opened
  std::vector<std::pair<std::string, int>> startedPrograms;
  int endProcessCount = 0;
  bool recording = true;  // off: keep no logs (for timing)

  // The next access for which `when` holds fails once with a RuntimeError.
  void FailOnce(std::function<bool(const MemberAccess&)> when);
  // The n-th access from now (0 = the next one) fails once.
  void FailAccessNumber(int n);
  // Text-width requests fail from now on (a font that cannot be measured).
  bool failTextWidth = false;

  void ClearLog();

  void Access(const MemberAccess& access) override;
  void Build(const Window& window) override;
  void Show(const Window& window) override;
  void Hide(const Window& window) override;
  void Redraw(const Window& window, ControlId control) override;
  float TextWidth(const Window& window, std::u16string_view text) override;
  void Unload(const Window& window) override;
  void OpenAddress(std::string_view address) override;
  void StartProgram(std::string_view path, int windowStyle) override;
  void EndProcess() override;
  void ReportError(std::string_view message) override;

 private:
  void Note(std::string entry);
  std::function<bool(const MemberAccess&)> failWhen_;
  int failCountdown_ = -1;
};

// Matches one member access, for FailOnce and for searching the log.
std::function<bool(const MemberAccess&)> Is(WindowId window, ControlId control, Member member,
                                            AccessKind kind);

}  // namespace wubi::testing
