#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "platform/window_widget.h"
#include "shell/platform.h"

namespace wubi {

class Program;

// The window model drawn with Qt Widgets: one top-level widget per loaded
// window, the user's actions fed back into the program, text measured in
// the windows' fonts, and the desktop asked to open the maker's address.
class QtPlatform : public Platform {
 public:
  // How an error that stopped a procedure reaches the user.
  using ErrorReporter = std::function<void(std::string_view message)>;
  static void ShowErrorBox(std::string_view message);

  explicit QtPlatform(ErrorReporter reportError = ShowErrorBox);
  ~QtPlatform() override;
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  // The program the user's actions go to; before its Start.
  void Attach(Program& program);

  // The window on screen; null while the model's window is not loaded.
  desktop::WindowWidget* WindowOf(WindowId window) const;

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
  Program* program_ = nullptr;
  ErrorReporter reportError_;
  std::map<WindowId, std::unique_ptr<desktop::WindowWidget>> windows_;
};

}  // namespace wubi
