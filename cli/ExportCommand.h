// SPDX-License-Identifier: MIT
// zandor export --to FORMAT [--from FORMAT] [--console C] [--core CORE] [-o OUT] [--force] FILE:
// a cheat file written in another emulator's format.
#ifndef CLI_EXPORT_COMMAND_H
#define CLI_EXPORT_COMMAND_H

#include "CommandLine.h"

CommandRunner DeclareExport(Arguments& arguments);

#endif  // CLI_EXPORT_COMMAND_H
