#pragma once

#include "shell/letter_table.h"
#include "shell/window.h"

namespace wubi {

class Program;

// The main window: letter box, syllable grid Command2..Command37, labels.
class Form2 : public Window {
 public:
  explicit Form2(Program& program);

  void Form_Load();
  void Combo1_Click();
  void Label2_Click();

 private:
  void WriteSyllables(const LetterRow& row);

  Program& program_;
};

}  // namespace wubi
