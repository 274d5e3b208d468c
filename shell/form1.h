#pragma once

#include "shell/window.h"

namespace wubi {

class Program;

// The character window: character grid Command1..Command116, Back button
// Command117, code box Text1 and tip label.
class form1 : public Window {
 public:
  explicit form1(Program& program);

  // Places, sizes, fills and shows the code box at the current drawing
  // position, unless it is already visible.
  void showmessage();
  void Command117_Click();

  // Kept for completeness; nothing in the program calls them.
  void EndProgram();
  void StartMail();

 private:
  Program& program_;
};

}  // namespace wubi
