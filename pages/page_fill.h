#pragma once

#include <span>

#include "pages/syllable_page.h"
#include "shell/ids.h"

namespace wubi {

class Program;
class Form2;

// What a click on a syllable grid button does: blank the character buttons
// Command1..Command104, lay out the first row whose syllable equals the
// clicked button's caption, then show the character window and hide the
// main window, whether or not a row matched.
void PageFill(Program& program, Form2& self, ControlId clickedButton,
              std::span<const SyllablePage> rows);

}  // namespace wubi
