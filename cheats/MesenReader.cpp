// SPDX-License-Identifier: MIT
// Mesen's per-game cheat JSON, as CheatCodes.Deserialize reads it: {"Cheats": [{"Description",
// "Type", "Enabled", "Codes"}]}, the type by name or number, the codes one a line. A NesCustom code
// "aaaa:vv:cc" (cc the compare value) is read as the printed patch "AAAA?CC:VV"; every other code
// as written. The entry keeps its type for writing it back.
#include <nlohmann/json.hpp>

#include "CheatText.h"
#include "FormatFunctions.h"
#include "MesenTypes.h"
#include "TextScan.h"

namespace {

using Json = nlohmann::json;

// Takes the numbers of a NesCustom code by position: address at 0, value at 5, compare at 8.
// "8000:0A" gives "8000:0A", while "8000:0A:FF" gives "8000?FF:0A", the compare value moving
// before the value.
std::string PartOf(const MesenType& type, std::string_view code)
{
	if (type.name != "NesCustom")
		return std::string(code);
	std::optional<uint32_t> address = HexNumber(code.substr(0, 4));
	// The length is tested first because substr throws when its start lies past the end of the
	// text.
	std::optional<uint32_t> value = code.size() >= 7 ? HexNumber(code.substr(5, 2)) : std::nullopt;
	std::optional<uint32_t> compare =
		code.size() == 10 ? HexNumber(code.substr(8, 2)) : std::nullopt;
	// A length other than 7 or 10, or a pair that is not hexadecimal, keeps the code as written,
	// so that no text of it is lost.
	if (!address || !value || (code.size() != 7 && !compare))
		return std::string(code);
	std::string patch = HexDigits(*address, 4, true);
	if (compare)
		patch += "?" + HexDigits(*compare, 2, true);
	return patch + ":" + HexDigits(*value, 2, true);
}

// Null stands both for an unknown name or number and for a Type that is neither, which lets
// TakeCheat refuse them with one check.
const MesenType* TypeOf(const Json& type)
{
	if (type.is_string())
		return MesenTypeNamed(type.get_ref<const std::string&>());
	if (type.is_number_integer())
		return MesenTypeNumbered(type.get<long>());
	return nullptr;
}

bool TakeCheat(const Json& cheat, size_t place, CheatFile& file, std::string& error)
{
	std::string where = "cheat " + std::to_string(place + 1) + ": ";
	if (!cheat.is_object()) {
		error = where + "not an object";
		return false;
	}
	// A cheat without a Type counts as number 0, the first of the table, NesGameGenie.
	const MesenType* type = cheat.contains("Type") ? TypeOf(cheat["Type"]) : MesenTypeNumbered(0);
	if (!type) {
		error = where + "its Type is none of Mesen's cheat types";
		return false;
	}
	if (!type->console) {
		error = where + "a " + std::string(type->name) +
			" cheat is for a console this does not convert";
		return false;
	}
	// The console may be set before the first cheat is read; otherwise the first cheat sets it.
	// Every later one must then match, since a CheatFile holds one console for all its entries.
	if (file.console && *file.console != *type->console) {
		error = where + "a " + std::string(type->name) + " cheat in a file of " +
			std::string(ConsoleTitle(*file.console)) + " cheats";
		return false;
	}
	file.console = type->console;
	CheatEntry& entry = file.entries.emplace_back();
	entry.enabled = true;
	// All members are checked before any is converted: the library throws when value() or
	// get_ref() meets another JSON type, and this reader reports through error instead. The length
	// limit holds for each text member, also one with a key not used here.
	for (const auto& [key, value] : cheat.items()) {
		bool isString = value.is_string();
		if ((key == "Description" || key == "Codes") && !isString) {
			error = where + "its " + key + " is not a text";
			return false;
		}
		if (key == "Enabled" && !value.is_boolean()) {
			error = where + "its Enabled is neither true nor false";
			return false;
		}
		if (isString && value.get_ref<const std::string&>().size() > kLongestCheatText) {
			error = where + "its " + key + " is longer than " + std::to_string(kLongestCheatText) +
				" characters";
			return false;
		}
	}
	entry.description = cheat.value("Description", "");
	entry.enabled = cheat.value("Enabled", true);
	// The view points into the JSON document, which ReadMesen keeps alive during this call.
	std::string_view codes = cheat.contains("Codes")
		? std::string_view(cheat["Codes"].get_ref<const std::string&>())
		: "";
	// Blank lines give no part: "A\n\nB" gives two. The last code has no line end after it, and
	// the break is needed there, as npos + 1 wraps to 0 and the loop would not advance.
	while (!codes.empty()) {
		size_t end = codes.find('\n');
		std::string_view code = Trimmed(codes.substr(0, end));
		if (!code.empty())
			entry.parts.push_back(PartOf(*type, code));
		if (end == std::string_view::npos)
			break;
		codes.remove_prefix(end + 1);
	}
	entry.fields.emplace_back("Type", type->name);
	// JSON values carry no line numbers here, so line holds the cheat's place counted from 1 and
	// index the same place from 0.
	entry.line = static_cast<long>(place + 1);
	entry.index = static_cast<long>(place);
	return true;
}

}  // namespace

// Looks at the first 4096 bytes only. Another text starting with '{' still bids 10, above the 1 of
// BidList.
int BidMesen(std::string_view bytes)
{
	std::string_view start = Trimmed(bytes.substr(0, 4096));
	if (!start.starts_with('{'))
		return 0;
	return start.find("\"Cheats\"") != std::string_view::npos ? 90 : 10;
}

bool ReadMesen(std::string_view bytes, CheatFile& file, std::string& error)
{
	file.format = CheatFormat::Mesen;
	file.place = EntryPlace::Record;
	// The last argument turns exceptions off: a syntax error gives a discarded value, tested next.
	Json document = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
	if (document.is_discarded()) {
		error = "not JSON";
		return false;
	}
	if (!document.is_object() || !document.contains("Cheats") || !document["Cheats"].is_array()) {
		error = "not a Mesen cheat file: no \"Cheats\" list";
		return false;
	}
	const Json& cheats = document["Cheats"];
	// The first bad cheat ends the reading with false, and the entries added before it stay in
	// file.
	for (size_t i = 0; i < cheats.size(); i++) {
		if (!TakeCheat(cheats[i], i, file, error))
			return false;
	}
	return true;
}
