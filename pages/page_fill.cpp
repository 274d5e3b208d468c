#include "pages/page_fill.h"

#include "shell/program.h"

namespace wubi {

namespace {
// Command104 never receives a character, but it is blanked with the others.
constexpr int kLastBlankedButton = 104;
}  // namespace

void PageFill(Program& program, Form2& self, ControlId clickedButton,
              std::span<const SyllablePage> rows) {
  // Every access to the character window goes through its program-wide
  // reference: the first one creates and loads it, hidden.
  for (int k = 1; k <= kLastBlankedButton; ++k) program.Theform1().SetCaption(Command(k), u"");

  const SyllablePage* page = nullptr;
  for (const SyllablePage& row : rows) {
    if (self.Caption(clickedButton) == row.syllable) {
      page = &row;
      break;
    }
  }

  if (page != nullptr) {
    for (std::size_t i = 0; i < page->characters.size(); ++i) {
      program.Theform1().SetCaption(Command(static_cast<int>(i) + 1), page->characters.substr(i, 1));
    }
  }

  program.Theform1().Show();
  program.TheForm2().Hide();
}

}  // namespace wubi
