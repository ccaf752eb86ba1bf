// SPDX-License-Identifier: MIT
#include "PartEffect.h"

#include <algorithm>
#include <array>
#include <span>

#include "CheatText.h"
#include "MemoryMap.h"
#include "PartConversion.h"
#include "PrintedForms.h"
#include "Readings.h"
#include "TextScan.h"

namespace {

// "AAAA:VV" or "AAAA?CC:VV" with the console's numbers of digits; a SNES patch may hold a
// compare value here too, as bsnes and Snes9x keep one, which the printed forms do not read.
std::optional<PartEffect> PatchOfText(Console console, std::string_view text)
{
	// The last colon parts the value from the rest, so "8075?05:09" gives the head "8075?05" and
	// the value "09".
	size_t colon = text.rfind(':');
	if (colon == std::string_view::npos)
		return std::nullopt;
	std::string_view head = text.substr(0, colon);
	size_t question = head.find('?');
	// Without a '?' the position is npos, and substr then takes the whole head as the address.
	std::optional<uint32_t> address = HexNumber(head.substr(0, question));
	std::optional<uint32_t> value = HexNumber(text.substr(colon + 1));
	size_t addressLength = question == std::string_view::npos ? head.size() : question;
	// The value needs the console's exact number of digits, while the address only has an upper
	// limit, so a shorter one such as "75" can pass this length test.
	if (!address || !value ||
		text.size() - colon - 1 != static_cast<size_t>(ValueDigits(console)) ||
		addressLength > static_cast<size_t>(AddressDigits(console)))
		return std::nullopt;
	PartEffect effect{*address, std::nullopt, *value, false};
	if (question != std::string_view::npos) {
		std::optional<uint32_t> compare = HexNumber(head.substr(question + 1));
		// A compare value is exactly two digits, and a Genesis patch with one is refused whole
		// rather than read without it.
		if (!compare || head.size() - question - 1 != 2 || console == Console::Genesis)
			return std::nullopt;
		effect.compare = compare;
	}
	return effect;
}

}  // namespace

// PatchOfText takes this as the longest address it accepts; the printing functions take it as the
// width they ask for.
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
	std::array<Reading, kMostReadings> readings;
	// The cap keeps the span below inside the array even if the returned count is larger than it.
	size_t count = std::min(IdentifyItem(part, console, readings), readings.size());
	// The first decoded reading stands, and a later one replaces it only under the SNES rule
	// below. The pointer leads into the local array, so the effect is built before returning.
	const Reading* chosen = nullptr;
	for (const Reading& reading : std::span(readings).first(count)) {
		if (!reading.decoded)
			continue;
		// Eight SNES digits are a Game Genie code or a Pro Action Replay code; without a dash
		// the emulators read them as the latter.
		if (!chosen ||
			(reading.device == Device::ProActionReplay && console == Console::Snes &&
				part.find('-') == std::string_view::npos))
			chosen = &reading;
	}
	// With no decoded reading, the text can still be a patch; one without a colon ends as no
	// effect there.
	if (!chosen)
		return PatchOfText(console, part);
	// Only a Game Genie reading sets fromCode; a Pro Action Replay reading leaves it false, as a
	// patch does.
	PartEffect effect{chosen->address, std::nullopt, chosen->value,
		chosen->device == Device::GameGenie};
	if (chosen->compare)
		effect.compare = *chosen->compare;
	return effect;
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
	// The address alone decides this, so a RAM write is turned away before any form is built.
	if (!PatchesRom(console, effect))
		return std::nullopt;
	if (effect.compare && (console == Console::Snes || console == Console::Genesis))
		return std::nullopt;
	// The form gets the same digits PrintedEffect prints, but in separate fields without '?' and
	// ':', so ConvertPart can treat the effect as a patch that was read.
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
	return MemoryKindAt(console, effect.address) == MemoryKind::Rom;
}
