#ifndef PROGRAM_OPTIONS_H
#define PROGRAM_OPTIONS_H

#include <optional>

// Reads the command line, once Qt's options are taken out of it, before anything opens the
// display: "--help" and "--version" print their text to standard output and give status 0;
// anything else given is one line on standard error and status 2. Without arguments there is
// nothing to do and the program starts.
std::optional<int> RunProgramOptions(int argc, char** argv);

#endif
