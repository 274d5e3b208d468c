#pragma once

#include <span>

#include "hover/hover_code_entry.h"

namespace wubi {

class Program;
class form1;
struct MouseMoveArgs;

// What a pointer movement over the character button at `position` does:
// hide the code box, give the button the arrow pointer, record the pointer
// position as the window's drawing position, copy the code of the first
// entry equal to the button's caption into CurrentCode (a blank button
// keeps the last code), and have showmessage show it at the pointer.
void HoverLookup(Program& program, form1& self, int position,
                 std::span<const HoverCodeEntry> entries, const MouseMoveArgs& args);

}  // namespace wubi
