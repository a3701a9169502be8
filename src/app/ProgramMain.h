#pragma once

namespace velmar {

// The whole program: start-up, single-instance check, windows, event loop.
int RunProgram(int argc, char** argv);

} // namespace velmar
