#pragma once

#include <string_view>

#include "shell/ids.h"

namespace wubi {

class Window;

// What the window model asks of a window system. The Qt layer implements it
// for the desktop; tests use a recording substitute. Any call may throw
// RuntimeError to report that the native operation failed.
class Platform {
 public:
  virtual ~Platform() = default;

  // Asked before every member operation a procedure carries out (property
  // read or write, Clear, AddItem, Show, Hide, TextWidth). Throwing here
  // makes that operation fail: the procedure stops with the writes before it
  // in place.
  virtual void Access(const MemberAccess& access) = 0;

  // A window was loaded: create it and its controls from the model, hidden.
  virtual void Build(const Window& window) = 0;
  // Make the window visible, bring it to the front and activate it.
  virtual void Show(const Window& window) = 0;
  virtual void Hide(const Window& window) = 0;
  // A property of the control (or the window, for TheWindow) changed.
  virtual void Redraw(const Window& window, ControlId control) = 0;
  // Width of the text in the window's font, in twips; 0 for empty text.
  virtual float TextWidth(const Window& window, std::u16string_view text) = 0;
  // The window was closed and its controls discarded.
  virtual void Unload(const Window& window) = 0;

  // Hand a web address to the desktop's default handler, maximised where the
  // desktop allows it. Whether the address could be opened is not reported.
  virtual void OpenAddress(std::string_view address) = 0;
  // Start a program file with a window style; the task number is dropped.
  virtual void StartProgram(std::string_view path, int windowStyle) = 0;
  // End the process: no window is left for the user.
  virtual void EndProcess() = 0;

  // Tell the user that an event procedure stopped with an error.
  virtual void ReportError(std::string_view message) = 0;
};

}  // namespace wubi
