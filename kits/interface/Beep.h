// SPDX-License-Identifier: MIT
// The system beep: a sound that tells the user a command had nothing to do.
#ifndef BEEP_H
#define BEEP_H

#include <SupportDefs.h>

// Sounds the beep through the GUI thread and returns at once; from any thread.
status_t beep();

#endif  // BEEP_H
