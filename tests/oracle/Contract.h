// SPDX-License-Identifier: MIT
// The library's contract, written down apart from the library so that the tests, the fuzzers and
// the exhaustive checker hold it to one statement of it: each conversion's name, the form it reads
// and the form it gives. A form is a fixed length over one alphabet; a refused input gives as many
// dashes as the form's length. Each alphabet lists its characters by value, 0 first, and is a
// string literal, so its data() is a C string as well.
#pragma once

#include <cstddef>
#include <string_view>

namespace oracle {

inline constexpr std::string_view kHexDigits = "0123456789ABCDEF";
inline constexpr std::string_view kNesLetters = "APZLGITYEOXUKSVN";
// The sixteen characters of the hexadecimal digits, with values of their own.
inline constexpr std::string_view kSnesLetters = "DF4709156BC8A23E";
inline constexpr std::string_view kGenesisSymbols = "ABCDEFGHJKLMNPRSTVWXYZ0123456789";

struct Form {
	size_t length;
	std::string_view alphabet;
};

struct Contract {
	std::string_view name;
	Form from;  // read from the input; characters past from.length are ignored
	Form to;    // the result, or as many dashes
};

// Every conversion the library exports. The Game Boy functions read and give the same forms for
// the Game Boy and the Game Gear.
inline constexpr Contract kConversions[] = {
	{"NES6GGtoHex", {6, kNesLetters}, {6, kHexDigits}},
	{"NES8GGtoHex", {8, kNesLetters}, {8, kHexDigits}},
	{"NES6HextoGG", {6, kHexDigits}, {6, kNesLetters}},
	{"NES8HextoGG", {8, kHexDigits}, {8, kNesLetters}},
	{"SNESGGtoHex", {8, kSnesLetters}, {8, kHexDigits}},
	{"SNESHextoGG", {8, kHexDigits}, {8, kSnesLetters}},
	{"SNES64to32", {8, kHexDigits}, {8, kHexDigits}},
	{"SNES32to64", {8, kHexDigits}, {8, kHexDigits}},
	{"SNESHexA15Flip", {8, kHexDigits}, {8, kHexDigits}},
	{"SNESGGA15Flip", {8, kSnesLetters}, {8, kSnesLetters}},
	{"GenGGtoHex", {8, kGenesisSymbols}, {10, kHexDigits}},
	{"GenHextoGG", {10, kHexDigits}, {8, kGenesisSymbols}},
	{"GB6GGtoHex", {6, kHexDigits}, {6, kHexDigits}},
	{"GB9GGtoHex", {9, kHexDigits}, {9, kHexDigits}},
	{"GB6HextoGG", {6, kHexDigits}, {6, kHexDigits}},
	{"GB9HextoGG", {9, kHexDigits}, {9, kHexDigits}},
};

// The contract of the conversion called `name`; a name missing from the table does not compile.
consteval const Contract& Of(std::string_view name)
{
	for (const Contract& contract : kConversions) {
		if (contract.name == name)
			return contract;
	}
	throw "no conversion of that name";
}

}  // namespace oracle
