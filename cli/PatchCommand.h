// SPDX-License-Identifier: MIT
// zandor patch CONSOLE ROM -o OUT [ITEM...]: a patched copy of ROM, or an IPS patch, written to OUT
// whole or not at all; ROM itself is never written.
#ifndef CLI_PATCH_COMMAND_H
#define CLI_PATCH_COMMAND_H

#include "CommandLine.h"

CommandRunner DeclarePatch(Arguments& arguments);

#endif  // CLI_PATCH_COMMAND_H
