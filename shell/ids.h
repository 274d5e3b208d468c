#pragma once

#include <cstdint>
#include <string>

namespace wubi {

enum class WindowId : std::uint8_t { Form2, form1 };

enum class ControlKind : std::uint8_t { Form, CommandButton, TextBox, Label, ComboBox };

// A control is named by its kind and number, as in Command5 or Label2.
// {Form, 0} stands for the window itself (its load event).
struct ControlId {
  ControlKind kind = ControlKind::Form;
  int number = 0;
  friend bool operator==(const ControlId&, const ControlId&) = default;
  friend auto operator<=>(const ControlId&, const ControlId&) = default;
};

constexpr ControlId Command(int n) { return {ControlKind::CommandButton, n}; }
constexpr ControlId Label(int n) { return {ControlKind::Label, n}; }
constexpr ControlId TheWindow{ControlKind::Form, 0};
constexpr ControlId Text1{ControlKind::TextBox, 1};
constexpr ControlId Combo1{ControlKind::ComboBox, 1};

enum class Event : std::uint8_t { Load, Click, MouseMove };

// Every member of a window or control that a procedure reads, writes or calls.
enum class Member : std::uint8_t {
  Caption, Left, Top, Width, Text, Visible, MousePointer,
  Clear, AddItem, CurrentX, CurrentY, TextWidth, Show, Hide,
};

enum class AccessKind : std::uint8_t { Read, Write, Call };

struct MemberAccess {
  WindowId window;
  ControlId control;  // TheWindow for members of the window itself
  Member member;
  AccessKind kind;
};

// Pointer shapes by MousePointer value.
constexpr int kDefaultPointer = 0;
constexpr int kArrowPointer = 1;
constexpr int kCrossPointer = 2;
constexpr int kCustomPointer = 99;

std::string WindowName(WindowId window);
std::string ControlName(ControlId control);  // "Command5", "Text1", "Combo1", "Form"
std::string MemberName(Member member);
std::string Describe(const MemberAccess& access);  // "form1.Command5.Caption (write)"

}  // namespace wubi
