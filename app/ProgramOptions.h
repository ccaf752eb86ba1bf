// SPDX-License-Identifier: MIT
#ifndef PROGRAM_OPTIONS_H
#define PROGRAM_OPTIONS_H

#include <optional>
#include <string>
#include <vector>

// Reads the command line, once Qt's options are taken out of it, before anything opens the
// display: "--help" and "--version" print their text to standard output and give status 0; an
// unknown option, or a file named that cannot be read, is one line on standard error and status
// 2. Otherwise there is nothing to do here and the program starts: with no files, at its launcher.
std::optional<int> RunProgramOptions(int argc, char** argv);

// The files a command line names, as given; none when it is not one RunProgramOptions() takes.
std::vector<std::string> FilesNamed(int argc, char** argv);

#endif
