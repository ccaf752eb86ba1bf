// SPDX-License-Identifier: MIT
// zandor identify [--console C] [ITEM...]: every way each code can be read, one line a reading:
// the console, the device whose code it is, the memory its patch reaches and the patch.
#ifndef CLI_IDENTIFY_COMMAND_H
#define CLI_IDENTIFY_COMMAND_H

#include "CommandLine.h"

CommandRunner DeclareIdentify(Arguments& arguments);

#endif  // CLI_IDENTIFY_COMMAND_H
