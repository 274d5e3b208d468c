/*
 * Gives each syllable grid button, positions 2 to 37, a click handler that runs page fill with
 * that button and the rows of its position.
 */
#include "pages/grid_button_clicks.h"

#include <string>

#include "pages/page_fill.h"
#include "pages/syllable_page.h"
#include "shell/form2.h"

namespace wubi {

void WireGridButtonClicks(Program& program, Form2& form) {
  for (int j = kFirstGridPosition; j <= kLastGridPosition; ++j) {
    const ControlId button = Command(j);
    const std::span<const SyllablePage> rows = SyllablePagesAt(j);
    // The button and rows are captured by value because they are per-iteration locals; program and
    // form are captured by reference and must outlive the wiring.
    form.Wire(button, Event::Click, ControlName(button) + "_Click",
              [&program, &form, button, rows](const MouseMoveArgs&) { PageFill(program, form, button, rows); });
  }
}

}  // namespace wubi
