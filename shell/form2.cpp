/*
 * Runs the main window's procedures, which the constructor wires by name. Loading fills the letter
 * box with A to Z and shows A's syllables on the grid. Choosing a letter blanks
 * Command2..Command37 and writes that letter's row. The link label opens the maker's address
 * through the platform.
 */
#include "shell/form2.h"

#include <string>

#include "pages/grid_button_clicks.h"
#include "shell/layout.h"
#include "shell/platform.h"
#include "shell/program.h"

namespace wubi {

namespace {
constexpr int kFirstGridButton = 2;
constexpr int kLastGridButton = 37;
}  // namespace

Form2::Form2(Program& program) : Window(program.platform(), WindowId::Form2), program_(program) {
  Wire(TheWindow, Event::Load, "Form_Load", [this](const MouseMoveArgs&) { Form_Load(); });
  Wire(Combo1, Event::Click, "Combo1_Click", [this](const MouseMoveArgs&) { Combo1_Click(); });
  Wire(Label(2), Event::Click, "Label2_Click", [this](const MouseMoveArgs&) { Label2_Click(); });
  WireGridButtonClicks(program, *this);
}

void Form2::Form_Load() {
  // The letter box is reached through the program-wide reference, which
  // already names this window while it is being loaded.
  program_.TheForm2().Clear(Combo1);
  for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
    program_.TheForm2().AddItem(Combo1, std::u16string(1, letter));
  }
  program_.TheForm2().SetText(Combo1, u"A");
  if (Text(Combo1) == u"A") WriteSyllables(LetterTable.front());
}

void Form2::Combo1_Click() {
  // Blanking first clears the captions that a longer earlier row left behind. I, U and V have no
  // row, so choosing one leaves the grid empty.
  for (int n = kFirstGridButton; n <= kLastGridButton; ++n) SetCaption(Command(n), u"");
  for (const LetterRow& row : LetterTable) {
    if (Text(Combo1) == row.letter) {
      WriteSyllables(row);
      return;
    }
  }
}

void Form2::Label2_Click() { program_.platform().OpenAddress(kMakerAddress); }

void Form2::WriteSyllables(const LetterRow& row) {
  // Captions fill from Command2 upward, one per syllable. Z's 36 syllables reach exactly
  // Command37.
  int n = kFirstGridButton;
  for (std::u16string_view syllable : row.syllables) SetCaption(Command(n++), syllable);
}

}  // namespace wubi
