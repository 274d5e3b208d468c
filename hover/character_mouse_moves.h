#pragma once

namespace wubi {

class Program;
class form1;

// Wires Command1_MouseMove .. Command103_MouseMove: each runs hover lookup
// over its own position's entries. Command104 and beyond have none.
void WireCharacterMouseMoves(Program& program, form1& form);

}  // namespace wubi
