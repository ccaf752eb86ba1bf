// SPDX-License-Identifier: MIT
// SNES64to32, SNES32to64, SNESHexA15Flip and SNESGGA15Flip on every input. The mappings rewrite only
// the bank and the highest offset digit and are inverse to each other where a ROM byte lies in both
// ranges; outside their domains they may refuse. The flips toggle address bit 15 and nothing else,
// in the hexadecimal form and in the code alike.
#include "ConverterCore.h"
#include "FuzzChecks.h"

namespace {

using namespace fuzz;

const Conversion k64to32{oracle::Of("SNES64to32"), SNES64to32};
const Conversion k32to64{oracle::Of("SNES32to64"), SNES32to64};
const Conversion kHexFlip{oracle::Of("SNESHexA15Flip"), SNESHexA15Flip};
const Conversion kCodeFlip{oracle::Of("SNESGGA15Flip"), SNESGGA15Flip};
const Conversion kToHex{oracle::Of("SNESGGtoHex"), SNESGGtoHex};

// The address of a hexadecimal form that passed the digit test.
struct Address {
	int bank;
	bool a15;

	explicit Address(const std::string& hex) :
		bank(ValueIn(kHexDigits, hex[0]) * 16 + ValueIn(kHexDigits, hex[1])),
		a15(ValueIn(kHexDigits, hex[2]) >= 8)
	{
	}

	// Banks 40-60 and C0-FF.
	bool In64KRange() const { return (bank >= 0x40 && bank <= 0x60) || bank >= 0xC0; }
	// Offsets 8000-FFFF of banks 00-41 and 80-FF: the ROM bytes that the 64K range also holds.
	bool In32KRange() const { return (bank <= 0x41 || bank >= 0x80) && a15; }
	// Banks 40-7F and C0-FF, where the 32K range's banks land in the 64K layout.
	bool In64KBanks() const { return bank % 0x80 >= 0x40; }
	// An even 32K bank holds ROM only from offset 8000 on.
	bool HasRomIn32KLayout() const { return bank % 2 == 1 || a15; }
};

// Refusing is allowed where the mapping's domain ends.
Verdict WithinDomain(Verdict form, bool inDomain)
{
	return form == Verdict::Good && !inDomain ? Verdict::Either : form;
}

void ExpectOffsetTailAndValueKept(const Conversion& mapping, const std::string& text,
	const std::string& mapped)
{
	if (mapped.compare(3, 5, text, 3, 5) != 0)
		Fail(mapping, text, mapped, "positions 3 to 7 changed");
}

void Check64to32(const std::string& text)
{
	const Verdict form = FormVerdict(k64to32, text);
	const bool inDomain = form == Verdict::Good && Address(text).In64KRange();
	const Verdict verdict = WithinDomain(form, inDomain);
	const auto mapped = inDomain ? CheckRoundTrip(k64to32, k32to64, text, verdict, Unchanged)
								 : Check(k64to32, text, verdict);
	if (!mapped)
		return;
	ExpectOffsetTailAndValueKept(k64to32, text, *mapped);
	if (!Address(*mapped).In32KRange())
		Fail(k64to32, text, *mapped, "the result lies outside the 32K range's ROM");
}

void Check32to64(const std::string& text)
{
	const Verdict form = FormVerdict(k32to64, text);
	const bool good = form == Verdict::Good;
	const Verdict verdict = WithinDomain(form, good && Address(text).HasRomIn32KLayout());
	const auto mapped = good && Address(text).In32KRange()
		? CheckRoundTrip(k32to64, k64to32, text, verdict, Unchanged)
		: Check(k32to64, text, verdict);
	if (!mapped)
		return;
	ExpectOffsetTailAndValueKept(k32to64, text, *mapped);
	if (!Address(*mapped).In64KBanks())
		Fail(k32to64, text, *mapped, "the result lies outside the 64K range");
}

// `flipped` must be `text` with bit 3 of the value at position 2 toggled.
void ExpectOnlyBit15Toggled(const Conversion& flip, std::string_view alphabet,
	const std::string& text, const std::string& flipped)
{
	std::string expected = text.substr(0, 8);
	expected[2] = alphabet[ValueIn(alphabet, expected[2]) ^ 8];
	if (flipped != expected)
		Fail(flip, text, flipped, "should be " + expected);
}

void CheckFlips(const std::string& text)
{
	if (const auto flipped =
			CheckRoundTrip(kHexFlip, kHexFlip, text, FormVerdict(kHexFlip, text), Unchanged))
		ExpectOnlyBit15Toggled(kHexFlip, kHexDigits, text, *flipped);
	const auto flipped =
		CheckRoundTrip(kCodeFlip, kCodeFlip, text, FormVerdict(kCodeFlip, text), Unchanged);
	if (!flipped)
		return;
	ExpectOnlyBit15Toggled(kCodeFlip, kSnesLetters, text, *flipped);
	const std::string viaCode = *Check(kToHex, *flipped, Verdict::Good);
	const std::string viaHex = *Check(kHexFlip, *Check(kToHex, text, Verdict::Good), Verdict::Good);
	if (viaCode != viaHex)
		Fail(kCodeFlip, text, *flipped,
			"converts to " + viaCode + ", the flipped form is " + viaHex);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string text = TextOf(data, size);
	Check64to32(text);
	Check32to64(text);
	CheckFlips(text);
	return 0;
}
