#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/ids.h"

namespace wubi {

class Platform;

// The running program: the two program-wide window references, the string
// CurrentCode, start-up, and the user actions the window system feeds in.
// User actions are taken one at a time; each runs the procedure wired to
// it to its end, and an error that stops a procedure is reported through the
// platform while the program goes on.
class Program {
 public:
  explicit Program(Platform& platform);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform() { return platform_; }

  // Program-wide references: every use creates the window when the
  // reference is still empty; it is never cleared.
  Form2& TheForm2();
  form1& Theform1();

  // The windows if they exist, without creating them.
  Form2* existingForm2() { return form2_.get(); }
  form1* existingform1() { return form1_.get(); }
  Window* Existing(WindowId window);

  // The code last found by hover lookup; empty until the first match.
  std::u16string CurrentCode;

  // Runs Main (start-up) and then applies the end-of-process rule.
  void Start();
  bool ended() const { return ended_; }

  // User actions. Actions on a window that is not shown, and actions that
  // arrive while a procedure is still running, are ignored.
  void Click(WindowId window, ControlId control);
  void ChooseItem(int index);  // an item of Form2's letter box
  void Type(WindowId window, ControlId control, std::u16string_view text);
  void MouseMove(WindowId window, ControlId control, std::int16_t button, std::int16_t shift,
                 float x, float y);
  void Close(WindowId window);

  // Unloads both windows and ends the process at once.
  void End();

 private:
  template <typename Action>
  void RunEvent(Action&& action);
  bool Reachable(WindowId window);
  void EndWhenNoWindowIsShown();

  Platform& platform_;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<form1> form1_;
  bool running_ = false;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace wubi
