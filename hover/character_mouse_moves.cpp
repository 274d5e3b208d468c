/*
 * Attaches a mouse-move handler to each character button for positions 1 to 103. Each handler
 * calls HoverLookup with its own position and that position's entry list, which is fetched once
 * when the handler is wired.
 */
#include "hover/character_mouse_moves.h"

#include <string>

#include "hover/hover_lookup.h"
#include "shell/form1.h"

namespace wubi {

void WireCharacterMouseMoves(Program& program, form1& form) {
  for (int k = kFirstCharacterPosition; k <= kLastCharacterPosition; ++k) {
    const ControlId button = Command(k);
    // Fetched once here and captured by value. The span views namespace-scope constant arrays, so
    // it stays valid for every later move.
    const std::span<const HoverCodeEntry> entries = HoverCodesAt(k);
    // The handler captures program and form by reference, so both must outlive every wired button.
    form.Wire(button, Event::MouseMove, ControlName(button) + "_MouseMove",
              [&program, &form, k, entries](const MouseMoveArgs& args) {
                HoverLookup(program, form, k, entries, args);
              });
  }
}

}  // namespace wubi
