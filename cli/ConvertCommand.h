// SPDX-License-Identifier: MIT
// zandor convert CONSOLE [ITEM...]: codes to patches and patches to codes, one line per item.
#ifndef CLI_CONVERT_COMMAND_H
#define CLI_CONVERT_COMMAND_H

#include "CommandLine.h"

CommandRunner DeclareConvert(Arguments& arguments);

#endif  // CLI_CONVERT_COMMAND_H
