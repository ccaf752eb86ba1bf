// SPDX-License-Identifier: MIT
// zandor: conversions between Game Genie codes and the hexadecimal patches they stand for.
//
// Every conversion takes its text by value and returns a new text of fixed length. Input is read
// only up to that length; a text that is too short, or holds a character outside its alphabet
// (lower-case hexadecimal included), gives a result made only of dashes, as long as a good result.
// No function keeps state, so any thread may call any of them at any time.
#ifndef ZANDOR_CONVERTER_CORE_H
#define ZANDOR_CONVERTER_CORE_H

#include "CString.h"

#define ZANDOR_EXPORT __attribute__((visibility("default")))

// The value 0 to 15 of a hexadecimal digit '0'-'9' or 'A'-'F', or -1 for any other character.
ZANDOR_EXPORT int chtoi(char c);
// The value of a hexadecimal text modulo 2^32, or 0 if any character is not a hexadecimal digit.
ZANDOR_EXPORT unsigned int ahtoui(CString text);

// NES: codes of six or eight letters of APZLGITYEOXUKSVN; patches AAAAVV or AAAACCVV
// (address, compare value, value). The address's bit 15 is not carried into a code.
ZANDOR_EXPORT CString NES6GGtoHex(CString code);
ZANDOR_EXPORT CString NES8GGtoHex(CString code);
ZANDOR_EXPORT CString NES6HextoGG(CString hex);
ZANDOR_EXPORT CString NES8HextoGG(CString hex);

// SNES: codes of eight letters (the characters 0-9 and A-F, with values of their own); patches
// AAAAAAVV with a 24-bit address.
ZANDOR_EXPORT CString SNESGGtoHex(CString code);
ZANDOR_EXPORT CString SNESHextoGG(CString hex);

// SNES address mapping between the 64K range (banks 40-60 and C0-FF) and the 32K range
// (offsets 8000-FFFF of banks 00-41 and 80-FF), and address bit 15 toggled in either form.
// Addresses with no ROM byte in the other range give "--------".
ZANDOR_EXPORT CString SNES64to32(CString hex);
ZANDOR_EXPORT CString SNES32to64(CString hex);
ZANDOR_EXPORT CString SNESHexA15Flip(CString hex);
ZANDOR_EXPORT CString SNESGGA15Flip(CString code);

// Genesis: codes of eight symbols of ABCDEFGHJKLMNPRSTVWXYZ0123456789; patches AAAAAAVVVV.
ZANDOR_EXPORT CString GenGGtoHex(CString code);
ZANDOR_EXPORT CString GenHextoGG(CString hex);

// Game Boy (gameGear false, addresses 0000-7FFF) and Game Gear (gameGear true, 0000-BFFF): codes of
// six or nine hexadecimal letters; patches AAAAVV or AAAACCXVV (X keeps the code's eighth letter).
ZANDOR_EXPORT CString GB6GGtoHex(CString code, bool gameGear);
ZANDOR_EXPORT CString GB9GGtoHex(CString code, bool gameGear);
ZANDOR_EXPORT CString GB6HextoGG(CString hex, bool gameGear);
ZANDOR_EXPORT CString GB9HextoGG(CString hex, bool gameGear);

#endif  // ZANDOR_CONVERTER_CORE_H
