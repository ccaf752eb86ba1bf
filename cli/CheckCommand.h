// SPDX-License-Identifier: MIT
// zandor check [--console CONSOLE] FILE...: finds the bad codes of cheat files and code lists,
// walking directories, and never changes a file.
#ifndef CLI_CHECK_COMMAND_H
#define CLI_CHECK_COMMAND_H

#include "CommandLine.h"

CommandRunner DeclareCheck(Arguments& arguments);

#endif  // CLI_CHECK_COMMAND_H
