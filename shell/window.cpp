/*
 * Keeps one window's model: its controls in stacking order, slot arrays that map a control's kind
 * and number to its place in that list, the drawing position and the event wiring. Each member
 * operation goes through Reach, which loads the window if needed, lets the platform refuse the
 * operation through Access, finds the slot and only then lets the caller change the field and ask
 * for a redraw. Loading copies the design controls and runs the Load procedure. Unloading empties
 * the list, so Find returns null until the next load.
 */
#include "shell/window.h"

#include "shell/errors.h"
#include "shell/layout.h"
#include "shell/platform.h"

namespace wubi {

// controls_ is still empty here, so indexing only sets every slot to -1; the controls arrive on
// Load.
Window::Window(Platform& platform, WindowId id)
    : platform_(platform), id_(id), design_(DesignOf(id)) {
  IndexControls();
}

void Window::IndexControls() {
  // at() throws std::out_of_range for a number outside the arrays, so design buttons must be
  // numbered 0 to 127 and labels 0 to 3; for a text box or combo box the last one listed wins.
  commandSlots_.fill(-1);
  labelSlots_.fill(-1);
  textSlot_ = comboSlot_ = -1;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const ControlId id = controls_[i].id;
    const auto slot = static_cast<std::int16_t>(i);
    switch (id.kind) {
      case ControlKind::CommandButton: commandSlots_.at(id.number) = slot; break;
      case ControlKind::Label: labelSlots_.at(id.number) = slot; break;
      case ControlKind::TextBox: textSlot_ = slot; break;
      case ControlKind::ComboBox: comboSlot_ = slot; break;
      case ControlKind::Form: break;
    }
  }
}

std::int16_t Window::SlotOf(ControlId control) const {
  // An out-of-range number gives -1 instead of throwing, e.g. Command(200) or Label(-1); the text
  // box and combo box only answer to number 1.
  const auto in = [&](const auto& slots) -> std::int16_t {
    return control.number >= 0 && control.number < static_cast<int>(slots.size())
               ? slots[control.number]
               : std::int16_t{-1};
  };
  switch (control.kind) {
    case ControlKind::CommandButton: return in(commandSlots_);
    case ControlKind::Label: return in(labelSlots_);
    case ControlKind::TextBox: return control.number == 1 ? textSlot_ : std::int16_t{-1};
    case ControlKind::ComboBox: return control.number == 1 ? comboSlot_ : std::int16_t{-1};
    case ControlKind::Form: return -1;
  }
  return -1;
}

const Control* Window::Find(ControlId control) const {
  const std::int16_t slot = SlotOf(control);
  // Null both for a control the window lacks and for any control while the window is unloaded,
  // since Unload empties the list and the slots.
  return slot < 0 ? nullptr : &controls_[static_cast<std::size_t>(slot)];
}

void Window::Load() {
  // Every load starts from the design values, so anything written before an Unload is gone; the
  // drawing position goes back to 0,0 and the window stays hidden until Show.
  controls_ = DesignControls(id_);
  IndexControls();
  currentX_ = currentY_ = 0;
  visible_ = false;
  // If Build throws, loaded_ stays false and the next operation tries the whole load again.
  platform_.Build(*this);
  // Loaded before the load procedure runs, so that the procedure's own
  // operations on this window find it loaded instead of loading it again.
  loaded_ = true;
  // The load procedure runs with default MouseMoveArgs; if it throws, the window stays loaded and
  // the error goes to the caller.
  if (const WiredProcedure* load = WiredTo(TheWindow, Event::Load)) load->run({});
}

void Window::EnsureLoaded() {
  if (!loaded_) Load();
}

Control& Window::Reach(ControlId control, Member member, AccessKind kind) {
  EnsureLoaded();
  // Access comes before the slot lookup and the caller's write, so a refused operation leaves the
  // control as it was.
  platform_.Access({id_, control, member, kind});
  const std::int16_t slot = SlotOf(control);
  // Procedures only name controls their window has; anything else is a
  // defect in the program, reported like any run-time error.
  if (slot < 0) throw RuntimeError("Control not found: " + WindowName(id_) + "." + ControlName(control));
  return controls_[static_cast<std::size_t>(slot)];
}

// Redraw follows the stored write; if it throws, the new value stays in the model.
void Window::Written(ControlId control) { platform_.Redraw(*this, control); }

std::u16string Window::Caption(ControlId control) {
  return Reach(control, Member::Caption, AccessKind::Read).caption;
}

void Window::SetCaption(ControlId control, std::u16string_view caption) {
  Reach(control, Member::Caption, AccessKind::Write).caption = caption;
  Written(control);
}

float Window::Left(ControlId control) { return Reach(control, Member::Left, AccessKind::Read).left; }
float Window::Top(ControlId control) { return Reach(control, Member::Top, AccessKind::Read).top; }

void Window::SetLeft(ControlId control, float value) {
  Reach(control, Member::Left, AccessKind::Write).left = value;
  Written(control);
}

void Window::SetTop(ControlId control, float value) {
  Reach(control, Member::Top, AccessKind::Write).top = value;
  Written(control);
}

void Window::SetWidth(ControlId control, float value) {
  Reach(control, Member::Width, AccessKind::Write).width = value;
  Written(control);
}

std::u16string Window::Text(ControlId control) {
  return Reach(control, Member::Text, AccessKind::Read).text;
}

void Window::SetText(ControlId control, std::u16string_view text) {
  Reach(control, Member::Text, AccessKind::Write).text = text;
  Written(control);
}

bool Window::Visible(ControlId control) {
  return Reach(control, Member::Visible, AccessKind::Read).visible;
}

void Window::SetVisible(ControlId control, bool visible) {
  Reach(control, Member::Visible, AccessKind::Write).visible = visible;
  Written(control);
}

void Window::SetMousePointer(ControlId control, int pointer) {
  Reach(control, Member::MousePointer, AccessKind::Write).mousePointer = pointer;
  Written(control);
}

void Window::Clear(ControlId control) {
  Reach(control, Member::Clear, AccessKind::Call).items.clear();
  Written(control);
}

void Window::AddItem(ControlId control, std::u16string_view item) {
  Reach(control, Member::AddItem, AccessKind::Call).items.emplace_back(item);
  Written(control);
}

// The drawing position belongs to the window, not to a control, so these calls ask Access directly
// and never ask for a redraw.
float Window::CurrentX() {
  EnsureLoaded();
  platform_.Access({id_, TheWindow, Member::CurrentX, AccessKind::Read});
  return currentX_;
}

float Window::CurrentY() {
  EnsureLoaded();
  platform_.Access({id_, TheWindow, Member::CurrentY, AccessKind::Read});
  return currentY_;
}

void Window::SetCurrentX(float value) {
  EnsureLoaded();
  platform_.Access({id_, TheWindow, Member::CurrentX, AccessKind::Write});
  currentX_ = value;
}

void Window::SetCurrentY(float value) {
  EnsureLoaded();
  platform_.Access({id_, TheWindow, Member::CurrentY, AccessKind::Write});
  currentY_ = value;
}

float Window::TextWidth(std::u16string_view text) {
  EnsureLoaded();
  platform_.Access({id_, TheWindow, Member::TextWidth, AccessKind::Call});
  // Measuring happens only after Access agrees; a refused measure throws, leaving the caller's
  // earlier writes in place.
  return platform_.TextWidth(*this, text);
}

void Window::Show() {
  EnsureLoaded();
  platform_.Access({id_, TheWindow, Member::Show, AccessKind::Call});
  // Asked even when already visible: the window comes to the front.
  platform_.Show(*this);
  // visible_ changes only after the platform's Show returns, so a failing Show leaves it as it
  // was.
  visible_ = true;
}

void Window::Hide() {
  EnsureLoaded();
  platform_.Access({id_, TheWindow, Member::Hide, AccessKind::Call});
  platform_.Hide(*this);
  visible_ = false;
}

void Window::Wire(ControlId control, Event event, std::string name,
                  std::function<void(const MouseMoveArgs&)> run) {
  // A second Wire for the same control and event replaces the first.
  wiring_[{control, event}] = WiredProcedure{std::move(name), std::move(run)};
}

const WiredProcedure* Window::WiredTo(ControlId control, Event event) const {
  const auto it = wiring_.find({control, event});
  // The pointer addresses a map node, so later Wire calls for other pairs leave it valid.
  return it == wiring_.end() ? nullptr : &it->second;
}

// Skips Access, Redraw and loading: typing into an unloaded window or a missing control is dropped
// silently.
void Window::UserSetsText(ControlId control, std::u16string_view text) {
  const std::int16_t slot = SlotOf(control);
  if (!loaded_ || slot < 0) return;
  controls_[static_cast<std::size_t>(slot)].text = text;
}

void Window::Unload() {
  // A second Unload does nothing.
  if (!loaded_) return;
  // loaded_ falls before the platform call, so a throwing platform Unload still leaves loaded()
  // and shown() false.
  loaded_ = false;
  visible_ = false;
  platform_.Unload(*this);
  controls_.clear();
  // Re-indexing an empty list resets every slot to -1, so Find and SlotOf see no controls.
  IndexControls();
}

}  // namespace wubi
