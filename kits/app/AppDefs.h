// SPDX-License-Identifier: MIT
// The Application Kit's message codes and launch flags.
#ifndef APP_DEFS_H
#define APP_DEFS_H

#include <SupportDefs.h>

// Message codes are four characters packed big-endian into a uint32 ('_QRQ').
enum : uint32 {
	B_QUIT_REQUESTED = 0x5F515251,  // '_QRQ'
	// The command line of a start: "argv" strings (the program first) and the "cwd" they are
	// relative to. The application's ArgvReceived() gets it.
	B_ARGV_RECEIVED = 0x5F415247,  // '_ARG'
	// Files to open, as "refs": the application's RefsReceived() gets it.
	B_REFS_RECEIVED = 0x5F524546,  // '_REF'
	// A save panel's answer: the "directory" ref and the file's "name".
	B_SAVE_REQUESTED = 0x5F534156,  // '_SAV'
	// A panel closed without a choice: "old_what" is the code it would have sent.
	B_CANCEL = 0x5F434E4C,  // '_CNL'
	// Data dropped on a window: "refs" for files.
	B_SIMPLE_DATA = 0x44415441,  // 'DATA'
};

// Launch flags, as carried in an executable's application resources.
enum : uint32 {
	B_SINGLE_LAUNCH = 0x0,    // one running instance per user
	B_MULTIPLE_LAUNCH = 0x1,  // any number of instances
	B_LAUNCH_MASK = 0x3,
};

#endif  // APP_DEFS_H
