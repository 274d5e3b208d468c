#pragma once

namespace wubi {

class Program;
class Form2;

// Wires Command2_Click .. Command37_Click: each runs page fill with its own
// button and the rows of its own grid position.
void WireGridButtonClicks(Program& program, Form2& form);

}  // namespace wubi
