// zandor where CONSOLE ROM [ITEM...]: the file offsets each item would change, with the bytes
// there now and the bytes it writes.
#ifndef CLI_WHERE_COMMAND_H
#define CLI_WHERE_COMMAND_H

#include <CLI/App.hpp>

#include "RomCommand.h"

CLI::App* AddWhereCommand(CLI::App& app, RomOptions& options);
int RunWhere(const RomOptions& options);

#endif  // CLI_WHERE_COMMAND_H
