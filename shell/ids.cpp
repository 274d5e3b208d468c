/*
 * Turns window, control and member ids into their names, and joins them into one line that
 * describes a member access.
 */
#include "shell/ids.h"

namespace wubi {

std::string WindowName(WindowId window) {
  // Any value other than Form2 is named form1.
  return window == WindowId::Form2 ? "Form2" : "form1";
}

std::string ControlName(ControlId control) {
  switch (control.kind) {
    case ControlKind::Form: return "Form";
    // The number is printed as it is, so Command(117) reads "Command117".
    case ControlKind::CommandButton: return "Command" + std::to_string(control.number);
    case ControlKind::TextBox: return "Text" + std::to_string(control.number);
    case ControlKind::Label: return "Label" + std::to_string(control.number);
    case ControlKind::ComboBox: return "Combo" + std::to_string(control.number);
  }
  // Reached only for a kind outside the enumerators, since every enumerator returns above.
  return "?";
}

std::string MemberName(Member member) {
  switch (member) {
    case Member::Caption: return "Caption";
    case Member::Left: return "Left";
    case Member::Top: return "Top";
    case Member::Width: return "Width";
    case Member::Text: return "Text";
    case Member::Visible: return "Visible";
    case Member::MousePointer: return "MousePointer";
    case Member::Clear: return "Clear";
    case Member::AddItem: return "AddItem";
    case Member::CurrentX: return "CurrentX";
    case Member::CurrentY: return "CurrentY";
    case Member::TextWidth: return "TextWidth";
    case Member::Show: return "Show";
    case Member::Hide: return "Hide";
  }
  return "?";
}

// Joins window, control and member with dots, then adds the access kind. A member of the window
// itself skips the control part, so showing Form2 reads "Form2.Show (call)".
std::string Describe(const MemberAccess& access) {
  std::string text = WindowName(access.window) + ".";
  if (access.control != TheWindow) text += ControlName(access.control) + ".";
  text += MemberName(access.member);
  switch (access.kind) {
    case AccessKind::Read: return text + " (read)";
    case AccessKind::Write: return text + " (write)";
    case AccessKind::Call: return text + " (call)";
  }
  return text;
}

}  // namespace wubi
