/*
 * Start-up fetches Form2, which is created on first use, and shows it.
 */
#include "shell/module1.h"

#include "shell/program.h"

namespace wubi {

void Main(Program& program) { program.TheForm2().Show(); }

}  // namespace wubi
