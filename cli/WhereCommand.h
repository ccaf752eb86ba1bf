// zandor where CONSOLE ROM [ITEM...]: the file offsets each item would change, with the bytes
// there now and the bytes it writes.
#ifndef CLI_WHERE_COMMAND_H
#define CLI_WHERE_COMMAND_H

// CLI11 in full: its classes are defined across its headers, and each user needs them all.
#include <CLI/CLI.hpp>

#include "RomCommand.h"

CLI::App* AddWhereCommand(CLI::App& app, RomOptions& options);
int RunWhere(const RomOptions& options);

#endif  // CLI_WHERE_COMMAND_H
