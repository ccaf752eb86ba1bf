// SPDX-License-Identifier: MIT
// _itoa: an integer written as text in a radix of 2 to 35 (0 means 10), most significant digit
// first, upper-case letters for digits from 10 on and a leading '-' for negative values. Any other
// radix writes the empty text. The buffer must hold the digits, the sign and the NUL (34 bytes
// always do). Internal to the library: linked under its plain name, never exported.
#ifndef ITOABEOS_H
#define ITOABEOS_H

extern "C" {
char* _itoa(int value, char* buffer, int radix);
}

// The digits that _itoa writes, by value; the conversions write single hexadecimal digits from it.
inline constexpr char kRadixDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXY";

#endif  // ITOABEOS_H
