#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/control.h"
#include "shell/ids.h"

namespace wubi {

class Platform;

// The arguments of a MouseMove event: mouse buttons and shift keys held
// (never read by any procedure) and the pointer position relative to the
// button, in twips.
struct MouseMoveArgs {
  std::int16_t button = 0;
  std::int16_t shift = 0;
  float x = 0;
  float y = 0;
};

// An event procedure, wired by its name to one control's event.
struct WiredProcedure {
  std::string name;  // e.g. "Command5_MouseMove"
  std::function<void(const MouseMoveArgs&)> run;
};

// One of the two windows: its state, its controls and the member operations
// procedures perform on them. The first operation on a window that is not
// loaded loads it: design values, build, load procedure, then the operation.
class Window {
 public:
  Window(Platform& platform, WindowId id);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowId id() const { return id_; }
  bool loaded() const { return loaded_; }
  bool shown() const { return loaded_ && visible_; }

  // Member operations, as procedures use them.
  std::u16string Caption(ControlId control);
  void SetCaption(ControlId control, std::u16string_view caption);
  float Left(ControlId control);
  float Top(ControlId control);
  void SetLeft(ControlId control, float value);
  void SetTop(ControlId control, float value);
  void SetWidth(ControlId control, float value);
  std::u16string Text(ControlId control);
  void SetText(ControlId control, std::u16string_view text);
  bool Visible(ControlId control);
  void SetVisible(ControlId control, bool visible);
  void SetMousePointer(ControlId control, int pointer);
  void Clear(ControlId control);
  void AddItem(ControlId control, std::u16string_view item);
  float CurrentX();
  float CurrentY();
  void SetCurrentX(float value);
  void SetCurrentY(float value);
  float TextWidth(std::u16string_view text);
  void Show();
  void Hide();

  // Wiring: the procedure run when the control raises the event.
  void Wire(ControlId control, Event event, std::string name,
            std::function<void(const MouseMoveArgs&)> run);
  const WiredProcedure* WiredTo(ControlId control, Event event) const;

  // Direct view of the state, for drawing and inspection; never loads and
  // never asks the platform.
  const WindowDesign& design() const { return design_; }
  const std::vector<Control>& controls() const { return controls_; }  // stacking order, top first
  const Control* Find(ControlId control) const;
  float currentX() const { return currentX_; }
  float currentY() const { return currentY_; }

  // User actions that change state without running a procedure.
  void UserSetsText(ControlId control, std::u16string_view text);
  // The user closed the window: discard its controls.
  void Unload();

 private:
  Control& Reach(ControlId control, Member member, AccessKind kind);
  void EnsureLoaded();
  void Load();
  void Written(ControlId control);
  std::int16_t SlotOf(ControlId control) const;
  void IndexControls();

  Platform& platform_;
  const WindowId id_;
  const WindowDesign design_;
  bool loaded_ = false;
  bool visible_ = false;
  float currentX_ = 0;
  float currentY_ = 0;
  std::vector<Control> controls_;
  // Where each control sits in controls_, by kind and number; -1 when the
  // window has no such control. Looked up on every member operation.
  std::array<std::int16_t, 128> commandSlots_;
  std::array<std::int16_t, 4> labelSlots_;
  std::int16_t textSlot_ = -1;
  std::int16_t comboSlot_ = -1;
  std::map<std::pair<ControlId, Event>, WiredProcedure> wiring_;
};

}  // namespace wubi
