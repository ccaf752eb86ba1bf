// SPDX-License-Identifier: MIT
// Nestopia's cheat XML, as Cheats::Import reads it: <cheats> holding <cheat enabled="0|1"
// game="CRC">, each with <address>, <value> and <compare> (numbers up to FFFF and FF) or else a
// <genie> code (a <rocky> code too, kept as written), and a <description>. A cheat whose numbers
// are out of range is skipped, as Nestopia skips it.
#include <charconv>
#include <pugixml.hpp>

#include "CheatText.h"
#include "FormatFunctions.h"
#include "TextScan.h"

namespace {

// A number as Nestopia's XML reads one: decimal, or hexadecimal after "0x".
std::optional<uint32_t> NumberOf(std::string_view text)
{
	text = Trimmed(text);
	if (text.starts_with("0x") || text.starts_with("0X"))
		return HexNumber(text.substr(2));
	uint32_t value = 0;
	auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (error != std::errc() || end != text.data() + text.size())
		return std::nullopt;
	return value;
}

// The cheat's patch, or none when Nestopia skips it.
std::optional<std::string> PatchOf(const pugi::xml_node& cheat)
{
	std::optional<uint32_t> address = NumberOf(cheat.child("address").text().get());
	std::optional<uint32_t> value = NumberOf(cheat.child("value").text().get());
	if (!cheat.child("value"))
		value = 0;
	std::optional<uint32_t> compare;
	if (cheat.child("compare"))
		compare = NumberOf(cheat.child("compare").text().get()).value_or(0x100);
	if (!address || *address > 0xFFFF || !value || *value > 0xFF || (compare && *compare > 0xFF))
		return std::nullopt;
	std::string patch = HexDigits(*address, 4, true);
	if (compare)
		patch += "?" + HexDigits(*compare, 2, true);
	return patch + ":" + HexDigits(*value, 2, true);
}

}  // namespace

int BidNestopia(std::string_view bytes)
{
	std::string_view start = bytes.substr(0, 4096);
	return start.find("<cheats") != std::string_view::npos ? 90 : 0;
}

bool ReadNestopia(std::string_view bytes, CheatFile& file, std::string& error)
{
	file.format = CheatFormat::Nestopia;
	file.place = EntryPlace::Record;
	if (!HoldsConsole(file, Console::Nes, "Nestopia", error))
		return false;
	pugi::xml_document document;
	pugi::xml_parse_result parsed =
		document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
	if (!parsed) {
		error = "not XML: " + std::string(parsed.description()) + " at byte " +
			std::to_string(parsed.offset);
		return false;
	}
	pugi::xml_node root = document.document_element();
	if (std::string_view(root.name()) != "cheats") {
		error = "not a Nestopia cheat file: no <cheats> element";
		return false;
	}
	long place = 0;
	for (pugi::xml_node cheat : root.children("cheat")) {
		place++;
		std::string part;
		if (cheat.child("address")) {
			std::optional<std::string> patch = PatchOf(cheat);
			if (!patch)
				continue;
			part = *patch;
		} else if (cheat.child("genie")) {
			part = Trimmed(cheat.child("genie").text().get());
		} else if (cheat.child("rocky")) {
			part = Trimmed(cheat.child("rocky").text().get());
		} else {
			continue;
		}
		std::string_view description = cheat.child("description").text().get();
		if (description.size() > kLongestCheatText || part.size() > kLongestCheatText) {
			error = "cheat " + std::to_string(place) + ": longer than " +
				std::to_string(kLongestCheatText) + " characters";
			return false;
		}
		CheatEntry& entry = file.entries.emplace_back();
		entry.parts.push_back(part);
		entry.description = Trimmed(description);
		entry.enabled = std::string_view(cheat.attribute("enabled").value()) != "0";
		if (pugi::xml_attribute game = cheat.attribute("game"))
			entry.fields.emplace_back("game", game.value());
		entry.line = place;
		entry.index = place - 1;
	}
	return true;
}
