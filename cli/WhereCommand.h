// SPDX-License-Identifier: MIT
// zandor where CONSOLE ROM [ITEM...]: the file offsets each item would change, with the bytes
// there now and the bytes it writes.
#ifndef CLI_WHERE_COMMAND_H
#define CLI_WHERE_COMMAND_H

#include "CommandLine.h"

CommandRunner DeclareWhere(Arguments& arguments);

#endif  // CLI_WHERE_COMMAND_H
