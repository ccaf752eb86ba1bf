#include "PartConversion.h"

#include <array>
#include <string_view>

#include "ConverterCore.h"

namespace {

// The patch texts of the library hold the address, the compare value (if any) and the value at
// fixed places; a Game Boy patch of a nine-letter code also holds the XOR digit, which keeps the
// code's eighth letter.
struct PatchLayout {
	size_t addressDigits;
	size_t compareDigits;
	size_t xorDigits;
	size_t valueDigits;
};

PatchLayout LayoutOf(Console console, bool withCompare)
{
	switch (console) {
		case Console::Nes:
			return {4, withCompare ? 2u : 0u, 0, 2};
		case Console::Snes:
			return {6, 0, 0, 2};
		case Console::Genesis:
			return {6, 0, 0, 4};
		default:
			return withCompare ? PatchLayout{4, 2, 1, 2} : PatchLayout{4, 0, 0, 2};
	}
}

bool IsGameGear(Console console)
{
	return console == Console::GameGear;
}

CString CodeToHex(Console console, const CString& code, bool longer)
{
	switch (console) {
		case Console::Nes:
			return longer ? NES8GGtoHex(code) : NES6GGtoHex(code);
		case Console::Snes:
			return SNESGGtoHex(code);
		case Console::Genesis:
			return GenGGtoHex(code);
		default:
			return longer ? GB9GGtoHex(code, IsGameGear(console)) : GB6GGtoHex(code, IsGameGear(console));
	}
}

CString HexToCode(Console console, const CString& hex, bool withCompare)
{
	switch (console) {
		case Console::Nes:
			return withCompare ? NES8HextoGG(hex) : NES6HextoGG(hex);
		case Console::Snes:
			return SNESHextoGG(hex);
		case Console::Genesis:
			return GenHextoGG(hex);
		default:
			return withCompare ? GB9HextoGG(hex, IsGameGear(console)) : GB6HextoGG(hex, IsGameGear(console));
	}
}

bool IsErrorResult(const CString& text)
{
	return text.GetLength() == 0 || text[0] == '-';
}

// The value of digits that the library wrote or that reading the form checked: upper-case
// hexadecimal only. A table, since a branch per random digit costs more than the rest of a line.
uint32_t HexValue(std::string_view digits)
{
	static constexpr std::array<uint8_t, 256> kValues = [] {
		std::array<uint8_t, 256> values{};
		for (int i = 0; i < 16; i++)
			values[static_cast<unsigned char>("0123456789ABCDEF"[i])] = static_cast<uint8_t>(i);
		return values;
	}();
	uint32_t value = 0;
	for (char c : digits)
		value = value * 16 + kValues[static_cast<unsigned char>(c)];
	return value;
}

void Fill(ConvertedPart& part, Console console, FormKind given, std::string_view code,
	std::string_view address, std::string_view compare, std::string_view value)
{
	part.given = given;
	PrintPatch(console, address, compare, value, part.patch);
	PrintCode(console, code, part.code);
	part.address = HexValue(address);
	// The printed NES address is the CPU's.
	if (console == Console::Nes)
		part.address |= 0x8000;
	part.value = HexValue(value);
	part.compare.reset();
	if (!compare.empty())
		part.compare = HexValue(compare);
}

}  // namespace

bool ConvertPart(Console console, const PrintedForm& form, ConvertedPart& part)
{
	if (form.kind == FormKind::Code) {
		bool longer = static_cast<int>(form.letters.size()) == CodeLengthsOf(console).longer;
		CString hex = CodeToHex(console, CString(form.letters.c_str()), longer);
		if (IsErrorResult(hex))
			return false;
		std::string_view digits(hex.String(), static_cast<size_t>(hex.GetLength()));
		PatchLayout layout = LayoutOf(console, longer);
		size_t valueAt = layout.addressDigits + layout.compareDigits + layout.xorDigits;
		Fill(part, console, FormKind::Code, form.letters, digits.substr(0, layout.addressDigits),
			digits.substr(layout.addressDigits, layout.compareDigits),
			digits.substr(valueAt, layout.valueDigits));
		return true;
	}
	bool withCompare = !form.compare.empty();
	// A patch names no eighth letter for a nine-letter Game Boy code: the XOR digit 0 repeats
	// the seventh.
	PatchLayout layout = LayoutOf(console, withCompare);
	std::string hex = form.address + form.compare + std::string(layout.xorDigits, '0') + form.value;
	CString code = HexToCode(console, CString(hex.c_str()), withCompare);
	if (IsErrorResult(code))
		return false;
	Fill(part, console, FormKind::Patch, code.String(), form.address, form.compare, form.value);
	return true;
}
