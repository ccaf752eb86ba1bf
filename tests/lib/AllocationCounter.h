// SPDX-License-Identifier: MIT
// Counts every use of operator new in the test program, libzandor.so's included (the program's
// replacement of the global operator new binds for the library as well).
#ifndef ALLOCATION_COUNTER_H
#define ALLOCATION_COUNTER_H

long AllocationCount();

#endif  // ALLOCATION_COUNTER_H
