#include "shell/program.h"

#include <string>

#include "shell/errors.h"
#include "shell/module1.h"
#include "shell/platform.h"

namespace wubi {

Program::Program(Platform& platform) : platform_(platform) {}

Program::~Program() = default;

Form2& Program::TheForm2() {
  if (!form2_) form2_ = std::make_unique<Form2>(*this);
  return *form2_;
}

form1& Program::Theform1() {
  if (!form1_) form1_ = std::make_unique<form1>(*this);
  return *form1_;
}

Window* Program::Existing(WindowId window) {
  if (window == WindowId::Form2) return form2_.get();
  return form1_.get();
}

namespace {

// Runs one event procedure and returns the message of the error that
// stopped it, if any. Nothing may escape into the window system's loop.
template <typename Action>
std::string Attempt(Action& action) {
  try {
    action();
  } catch (const FloatingPointError& error) {
    return std::string("Floating-point error: ") + error.what();
  } catch (const std::exception& error) {  // RuntimeError and anything unforeseen
    return std::string("Run-time error: ") + error.what();
  } catch (...) {
    return "Run-time error";
  }
  return {};
}

}  // namespace

template <typename Action>
void Program::RunEvent(Action&& action) {
  running_ = true;
  const std::string failure = Attempt(action);
  if (!failure.empty()) {
    try {
      platform_.ReportError(failure);
    } catch (...) {
      // A report that cannot be shown has nowhere left to go.
    }
  }
  running_ = false;
  EndWhenNoWindowIsShown();
}

void Program::Start() {
  if (started_) return;
  started_ = true;
  RunEvent([this] { Main(*this); });
}

bool Program::Reachable(WindowId window) {
  if (!started_ || ended_ || running_) return false;
  const Window* target = Existing(window);
  return target != nullptr && target->shown();
}

void Program::Click(WindowId window, ControlId control) {
  // Only buttons and labels are clicked; the letter box's Click comes from
  // choosing one of its items.
  if (control.kind != ControlKind::CommandButton && control.kind != ControlKind::Label) return;
  if (!Reachable(window)) return;
  Window& target = *Existing(window);
  if (target.Find(control) == nullptr) return;
  if (const WiredProcedure* procedure = target.WiredTo(control, Event::Click)) {
    RunEvent([procedure] { procedure->run({}); });
  }
}

void Program::ChooseItem(int index) {
  if (!Reachable(WindowId::Form2)) return;
  Form2& main = *form2_;
  const Control* box = main.Find(Combo1);
  if (box == nullptr || index < 0 || index >= static_cast<int>(box->items.size())) return;
  main.UserSetsText(Combo1, box->items[static_cast<std::size_t>(index)]);
  if (const WiredProcedure* procedure = main.WiredTo(Combo1, Event::Click)) {
    RunEvent([procedure] { procedure->run({}); });
  }
}

void Program::Type(WindowId window, ControlId control, std::u16string_view text) {
  // The two fields that take typing: the letter box and the code box.
  const bool editable = (window == WindowId::Form2 && control == Combo1) ||
                        (window == WindowId::form1 && control == Text1);
  if (!editable || !Reachable(window)) return;
  Window& target = *Existing(window);
  const Control* field = target.Find(control);
  // Only a field the user can see takes typing; it changes the text and runs
  // nothing.
  if (field == nullptr || !field->visible) return;
  target.UserSetsText(control, text);
}

void Program::MouseMove(WindowId window, ControlId control, std::int16_t button,
                        std::int16_t shift, float x, float y) {
  if (!Reachable(window)) return;
  Window& target = *Existing(window);
  if (target.Find(control) == nullptr) return;
  if (const WiredProcedure* procedure = target.WiredTo(control, Event::MouseMove)) {
    const MouseMoveArgs args{button, shift, x, y};
    RunEvent([procedure, &args] { procedure->run(args); });
  }
}

void Program::Close(WindowId window) {
  if (!Reachable(window)) return;
  // No procedure runs on closing; the window alone is unloaded.
  RunEvent([this, window] { Existing(window)->Unload(); });
}

// The process ends when no window is loaded. A window that is loaded but
// hidden while nothing is shown can never be reached again (closing the shown
// window, or a start-up that failed before the main window appeared), so it
// is unloaded too and the process ends instead of lingering invisibly.
void Program::EndWhenNoWindowIsShown() {
  if (ended_ || !started_) return;
  const bool anyShown = (form2_ && form2_->shown()) || (form1_ && form1_->shown());
  if (!anyShown) End();
}

namespace {

// One step of ending; a step that fails must not keep the next from running.
template <typename Step>
void Regardless(Step&& step) {
  try {
    step();
  } catch (...) {
    // Ending goes on: the model has let go of the window either way, and the
    // process must still be asked to end.
  }
}

}  // namespace

void Program::End() {
  if (ended_) return;
  ended_ = true;
  if (form2_) Regardless([this] { form2_->Unload(); });
  if (form1_) Regardless([this] { form1_->Unload(); });
  Regardless([this] { platform_.EndProcess(); });
}

}  // namespace wubi
