#pragma once

#include <string>
#include <vector>

#include "shell/layout.h"
#include "shell/program.h"
#include "tests/support/recording_platform.h"
#include "tests/support/utf8.h"

namespace wubi::testing {

// A started program on the recording platform, driven through the same
// user actions the window system feeds in.
struct Session {
  RecordingPlatform platform;
  Program program{platform};

  Session() { program.Start(); }

  Form2& main() { return *program.existingForm2(); }
  form1* characters() { return program.existingform1(); }

  void ChooseLetter(char letter) { program.ChooseItem(letter - 'A'); }
  void ClickGrid(int n) { program.Click(WindowId::Form2, Command(n)); }
  void Back() { program.Click(WindowId::form1, Command(117)); }
  void Hover(int k, float x = 30, float y = 45, std::int16_t button = 0, std::int16_t shift = 0) {
    program.MouseMove(WindowId::form1, Command(k), button, shift, x, y);
  }
  // Letter, then syllable: the usual way to open a page.
  void OpenPage(char letter, int gridButton) {
    ChooseLetter(letter);
    ClickGrid(gridButton);
  }

  std::u16string GridCaption(int n) { return main().Find(Command(n))->caption; }
  std::u16string CharacterCaption(int k) { return characters()->Find(Command(k))->caption; }
  const Control& CodeBox() { return *characters()->Find(Text1); }

  // Captions of form1's Command1..Command104, concatenated (blanks vanish).
  std::u16string PageShown() {
    std::u16string shown;
    for (int k = 1; k <= 104; ++k) shown += CharacterCaption(k);
    return shown;
  }
  // Number of the last character button with a caption, 0 when all blank.
  int LastFilledButton() {
    int last = 0;
    for (int k = 1; k <= 116; ++k) {
      if (!CharacterCaption(k).empty()) last = k;
    }
    return last;
  }
};

}  // namespace wubi::testing
