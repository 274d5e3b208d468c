#pragma once

namespace wubi {

class Program;

// Start-up: creates the main window and shows it, modeless and without an
// owner, then returns; from then on the program only answers events.
void Main(Program& program);

}  // namespace wubi
