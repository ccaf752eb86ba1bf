// The Application Kit's message codes and launch flags.
#ifndef APP_DEFS_H
#define APP_DEFS_H

#include <SupportDefs.h>

// Message codes are four characters packed big-endian into a uint32 ('_QRQ').
enum : uint32 {
	B_QUIT_REQUESTED = 0x5F515251,  // '_QRQ'
};

// Launch flags, as carried in an executable's application resources.
enum : uint32 {
	B_SINGLE_LAUNCH = 0x0,    // one running instance per user
	B_MULTIPLE_LAUNCH = 0x1,  // any number of instances
	B_LAUNCH_MASK = 0x3,
};

#endif  // APP_DEFS_H
