#include "PartConversion.h"

#include <charconv>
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

uint32_t HexValue(std::string_view digits)
{
	uint32_t value = 0;
	std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
	return value;
}

ConvertedPart Converted(Console console, FormKind given, std::string code, std::string_view address,
	std::string_view compare, std::string_view value)
{
	ConvertedPart part;
	part.given = given;
	part.patch = PrintedPatch(console, address, compare, value);
	part.code = PrintedCode(console, code);
	size_t addressEnd = part.patch.find_first_of("?:");
	part.address = HexValue(std::string_view(part.patch).substr(0, addressEnd));
	part.value = HexValue(value);
	if (!compare.empty())
		part.compare = HexValue(compare);
	return part;
}

}  // namespace

std::optional<ConvertedPart> ConvertPart(Console console, const PrintedForm& form)
{
	if (form.kind == FormKind::Code) {
		bool longer = static_cast<int>(form.letters.size()) == CodeLengthsOf(console).longer;
		CString hex = CodeToHex(console, CString(form.letters.c_str()), longer);
		if (IsErrorResult(hex))
			return std::nullopt;
		std::string_view digits(hex.String(), static_cast<size_t>(hex.GetLength()));
		PatchLayout layout = LayoutOf(console, longer);
		size_t valueAt = layout.addressDigits + layout.compareDigits + layout.xorDigits;
		return Converted(console, FormKind::Code, form.letters, digits.substr(0, layout.addressDigits),
			digits.substr(layout.addressDigits, layout.compareDigits),
			digits.substr(valueAt, layout.valueDigits));
	}
	bool withCompare = !form.compare.empty();
	// A patch names no eighth letter for a nine-letter Game Boy code: the XOR digit 0 repeats
	// the seventh.
	PatchLayout layout = LayoutOf(console, withCompare);
	std::string hex = form.address + form.compare + std::string(layout.xorDigits, '0') + form.value;
	CString code = HexToCode(console, CString(hex.c_str()), withCompare);
	if (IsErrorResult(code))
		return std::nullopt;
	return Converted(console, FormKind::Patch, code.String(), form.address, form.compare, form.value);
}
