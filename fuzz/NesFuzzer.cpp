// SPDX-License-Identifier: MIT
// NES6GGtoHex, NES8GGtoHex, NES6HextoGG and NES8HextoGG on every input, read as a code and as a
// patch. A code comes back with bit 3 of its third letter marking its length; a patch comes back
// without address bit 15.
#include "ConverterCore.h"
#include "FuzzChecks.h"

namespace {

using namespace fuzz;

struct NesLength {
	Conversion toPatch;
	Conversion toCode;
};

const NesLength kLengths[] = {
	{{oracle::Of("NES6GGtoHex"), NES6GGtoHex}, {oracle::Of("NES6HextoGG"), NES6HextoGG}},
	{{oracle::Of("NES8GGtoHex"), NES8GGtoHex}, {oracle::Of("NES8HextoGG"), NES8HextoGG}},
};

// Bit 3 of the third letter is set in eight-letter codes and clear in six-letter ones.
bool MarksLength(const std::string& code)
{
	return (ValueIn(kNesLetters, code[2]) >= 8) == (code.size() == 8);
}

void CheckCode(const std::string& text, const NesLength& nes)
{
	const auto withLengthMark = [](std::string code) {
		const int third = ValueIn(kNesLetters, code[2]);
		code[2] = kNesLetters[code.size() == 8 ? third | 8 : third & 7];
		return code;
	};
	const auto patch = CheckRoundTrip(nes.toPatch, nes.toCode, text, FormVerdict(nes.toPatch, text),
		withLengthMark);
	if (patch && (*patch)[0] > '7')
		Fail(nes.toPatch, text, *patch, "the address has more than 15 bits");
}

void CheckPatch(const std::string& text, const NesLength& nes)
{
	const auto withoutBit15 = [](std::string patch) {
		patch[0] = kHexDigits[ValueIn(kHexDigits, patch[0]) & 7];
		return patch;
	};
	const auto code =
		CheckRoundTrip(nes.toCode, nes.toPatch, text, FormVerdict(nes.toCode, text), withoutBit15);
	if (code && !MarksLength(*code))
		Fail(nes.toCode, text, *code, "bit 3 of the third letter does not mark the code's length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string text = TextOf(data, size);
	for (const NesLength& nes : kLengths) {
		CheckCode(text, nes);
		CheckPatch(text, nes);
	}
	return 0;
}
