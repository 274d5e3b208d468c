#include "shell/form1.h"

#include "hover/character_mouse_moves.h"
#include "shell/checked_sum.h"
#include "shell/platform.h"
#include "shell/program.h"

namespace wubi {

namespace {
// Room around the code in the code box, in twips.
constexpr float kCodeBoxPadding = 120.0f;
constexpr int kMinimizedWithFocus = 2;
}  // namespace

form1::form1(Program& program) : Window(program.platform(), WindowId::form1), program_(program) {
  Wire(Command(117), Event::Click, "Command117_Click", [this](const MouseMoveArgs&) { Command117_Click(); });
  WireCharacterMouseMoves(program, *this);
}

void form1::showmessage() {
  if (Visible(Text1)) return;
  SetLeft(Text1, CurrentX());
  SetTop(Text1, CurrentY());
  const float width = CheckedSingleSum(TextWidth(program_.CurrentCode), kCodeBoxPadding);
  SetWidth(Text1, width);
  SetText(Text1, program_.CurrentCode);
  // Last, so the box is never seen at an old place or with an old code.
  SetVisible(Text1, true);
}

void form1::Command117_Click() {
  // Show before hiding, so one of the two windows is always on screen.
  program_.TheForm2().Show();
  program_.Theform1().Hide();
}

void form1::EndProgram() { program_.End(); }

void form1::StartMail() {
  program_.platform().StartProgram("c:\\program files\\outlook express\\msimn.exe", kMinimizedWithFocus);
}

}  // namespace wubi
