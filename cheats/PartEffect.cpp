// SPDX-License-Identifier: MIT
#include "PartEffect.h"

#include "CheatText.h"
#include "PartConversion.h"
#include "PrintedForms.h"
#include "TextScan.h"

namespace {

// "AAAA:VV" or "AAAA?CC:VV" with the console's numbers of digits; a SNES patch may hold a
// compare value here too, as bsnes and Snes9x keep one, which the printed forms do not read.
std::optional<PartEffect> PatchOfText(Console console, std::string_view text)
{
	size_t colon = text.rfind(':');
	if (colon == std::string_view::npos)
		return std::nullopt;
	std::string_view head = text.substr(0, colon);
	size_t question = head.find('?');
	std::optional<uint32_t> address = HexNumber(head.substr(0, question));
	std::optional<uint32_t> value = HexNumber(text.substr(colon + 1));
	size_t addressLength = question == std::string_view::npos ? head.size() : question;
	if (!address || !value || text.size() - colon - 1 != static_cast<size_t>(ValueDigits(console)) ||
		addressLength > static_cast<size_t>(AddressDigits(console)))
		return std::nullopt;
	PartEffect effect{*address, std::nullopt, *value, false};
	if (question != std::string_view::npos) {
		std::optional<uint32_t> compare = HexNumber(head.substr(question + 1));
		if (!compare || head.size() - question - 1 != 2 || console == Console::Genesis)
			return std::nullopt;
		effect.compare = compare;
	}
	return effect;
}

}  // namespace

int AddressDigits(Console console)
{
	return static_cast<int>(FactsOf(console).patch.addressDigits);
}

int ValueDigits(Console console)
{
	return static_cast<int>(FactsOf(console).patch.valueDigits);
}

std::optional<PartEffect> EffectOfPart(Console console, std::string_view part)
{
	part = Trimmed(part);
	FormReading form;
	std::string reason;
	ReadForm(console, part, form, reason);
	if (form.kind == FormKind::Code) {
		ConvertedPart converted;
		if (!ConvertPart(console, form, converted))
			return std::nullopt;
		return PartEffect{converted.address, converted.Compare(), converted.Value(), true};
	}
	if (form.kind == FormKind::Ambiguous && part.size() == 8) {
		std::optional<uint32_t> digits = HexNumber(part);
		if (digits)
			return PartEffect{*digits >> 8, std::nullopt, *digits & 0xFF, false};
	}
	return PatchOfText(console, part);
}

std::string PrintedEffect(Console console, const PartEffect& effect)
{
	std::string printed = HexDigits(effect.address, AddressDigits(console), true);
	if (effect.compare)
		printed += "?" + HexDigits(*effect.compare, 2, true);
	return printed + ":" + HexDigits(effect.value, ValueDigits(console), true);
}

std::optional<std::string> CodeOfEffect(Console console, const PartEffect& effect)
{
	if (!PatchesRom(console, effect))
		return std::nullopt;
	if (effect.compare && (console == Console::Snes || console == Console::Genesis))
		return std::nullopt;
	FormReading form;
	form.kind = FormKind::Patch;
	form.address.Assign(HexDigits(effect.address, AddressDigits(console), true));
	if (effect.compare)
		form.compare.Assign(HexDigits(*effect.compare, 2, true));
	form.value.Assign(HexDigits(effect.value, ValueDigits(console), true));
	ConvertedPart converted;
	if (!ConvertPart(console, form, converted))
		return std::nullopt;
	return converted.code;
}

bool PatchesRom(Console console, const PartEffect& effect)
{
	uint32_t address = effect.address;
	switch (console) {
		case Console::Nes:
			return address >= 0x8000 && address <= 0xFFFF;
		case Console::Snes: {
			uint32_t bank = address >> 16;
			bool systemArea = (bank & 0x7F) < 0x40 && (address & 0xFFFF) < 0x6000;
			return address <= 0xFFFFFF && bank != 0x7E && bank != 0x7F && !systemArea;
		}
		case Console::Genesis:
			return address < 0x400000;
		case Console::GameBoy:
			return address < 0x8000;
		case Console::GameGear:
			return address < 0xC000;
	}
	return false;
}
