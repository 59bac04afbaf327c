// The program's start: the steps from the process to the main window with
// its features and the files named on the command line, and the event loop.
#pragma once

namespace corvel {

int RunEditor(int argc, char** argv);

} // namespace corvel
