/*
 * Runs on each pointer move over a character button. The drawing position becomes the button's
 * corner plus the pointer's offset inside it, via CheckedSingleSum. The entries are then scanned
 * in order for the caption, and showmessage runs last so that it sees both the new position and
 * the new code.
 */
#include "hover/hover_lookup.h"

#include "shell/checked_sum.h"
#include "shell/program.h"

namespace wubi {

void HoverLookup(Program& program, form1& self, int position,
                 std::span<const HoverCodeEntry> entries, const MouseMoveArgs& args) {
  const ControlId button = Command(position);
  self.SetVisible(Text1, false);
  self.SetMousePointer(button, kArrowPointer);
  self.SetCurrentX(CheckedSingleSum(self.Left(button), args.x));
  self.SetCurrentY(CheckedSingleSum(self.Top(button), args.y));
  for (const HoverCodeEntry& entry : entries) {
    if (self.Caption(button) == entry.character) {
      program.CurrentCode = entry.code;
      break;
    }
  }
  self.showmessage();
}

}  // namespace wubi
