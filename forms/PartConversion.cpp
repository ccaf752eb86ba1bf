// SPDX-License-Identifier: MIT
#include "PartConversion.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ConverterCore.h"
#include "TextScan.h"

namespace {

// The XOR digit of nearly every nine-letter code in real lists: their eighth letter is the
// seventh's value XOR 8.
constexpr char kListedXorDigit = '8';

// The library's functions take their text by value. It is made in place as the argument: a copy
// of a text whose bytes were just stored one at a time stalls on them.
CString TextOf(std::string_view text)
{
	return CString(text.data(), static_cast<long>(text.size()));
}

bool IsErrorResult(const CString& text)
{
	return text.GetLength() == 0 || text[0] == '-';
}

// The text's characters for writing length of them in place: line after line the printed forms
// keep their length, and the buffer stays as it is.
char* Room(std::string& text, size_t length)
{
	if (text.size() != length)
		text.resize(length);
	return text.data();
}

void Fill(ConvertedPart& part, Console console, FormKind given, std::string_view code,
	std::string_view address, std::string_view compare, std::string_view value)
{
	part.given = given;
	PrintPatch(console, address, compare, value,
		Room(part.patch, PrintedPatchLength(address, compare, value)));
	PrintCode(console, code, Room(part.code, PrintedCodeLength(console, code.size())));
	// The printed NES address is the CPU's.
	part.address = HexValue(address) | FactsOf(console).printedAddressBits;
}

}  // namespace

uint32_t ConvertedPart::Value() const
{
	return HexValue(std::string_view(patch).substr(patch.find(':') + 1));
}

std::optional<uint32_t> ConvertedPart::Compare() const
{
	const size_t mark = patch.find('?');
	if (mark == std::string::npos)
		return std::nullopt;
	return HexValue(std::string_view(patch).substr(mark + 1, patch.find(':') - mark - 1));
}

bool ConvertPart(Console console, const FormReading& form, ConvertedPart& part)
{
	if (form.kind == FormKind::Code) {
		std::string_view letters = form.letters.View();
		const ConsoleFacts& facts = FactsOf(console);
		bool longer = static_cast<int>(letters.size()) == facts.lengths.longer;
		CString hex = facts.codeToHex[longer](TextOf(letters));
		if (IsErrorResult(hex))
			return false;
		std::string_view digits(hex.String(), static_cast<size_t>(hex.GetLength()));
		const HexLayout& layout = facts.hex[longer];
		size_t valueAt = layout.addressDigits + layout.compareDigits + layout.xorDigits;
		Fill(part, console, FormKind::Code, letters, digits.substr(0, layout.addressDigits),
			digits.substr(layout.addressDigits, layout.compareDigits),
			digits.substr(valueAt, layout.valueDigits));
		return true;
	}
	std::string_view address = form.address.View();
	std::string_view compare = form.compare.View();
	std::string_view value = form.value.View();
	// A patch names no eighth letter for a nine-letter Game Boy code: the XOR digit of real code
	// lists gives theirs, so that their codes come back as printed.
	const ConsoleFacts& facts = FactsOf(console);
	const HexLayout& layout = facts.hex[!compare.empty()];
	// Room for whatever the reading holds: its three texts and the XOR digit.
	char hex[3 * FormDigits::kCapacity + 1];
	char* end = std::copy(address.begin(), address.end(), hex);
	end = std::copy(compare.begin(), compare.end(), end);
	end = std::fill_n(end, layout.xorDigits, kListedXorDigit);
	end = std::copy(value.begin(), value.end(), end);
	CString code = facts.hexToCode[!compare.empty()](
		TextOf(std::string_view(hex, static_cast<size_t>(end - hex))));
	if (IsErrorResult(code))
		return false;
	Fill(part, console, FormKind::Patch, code.String(), address, compare, value);
	return true;
}
