// SPDX-License-Identifier: MIT
// Snes9x's .cht, as S9xLoadCheatFile reads it: BML "cheat" nodes (name, code, enable), or, when
// the file is no BML with a cheat, the older binary records of 28 bytes: flags (bit 2: disabled),
// the value, the address in three bytes low first, the saved byte, two bytes, and a name of 20.
// In a code it reads "aaaaaa=cc?dd" and "aaaaaa=dd", the older "aaaaaa/cc/dd", "aaaaaa/dd" and
// "aaaaaa:dd", Game Genie and Pro Action Replay codes.
#include <algorithm>

#include "BmlCheats.h"
#include "CheatText.h"
#include "FormatFunctions.h"

namespace {

constexpr size_t kRecordSize = 28;
constexpr size_t kNameOffset = 8;
constexpr size_t kNameSize = 20;

bool LooksBinary(std::string_view bytes)
{
	return bytes.size() >= kRecordSize && bytes.size() % kRecordSize == 0 &&
		static_cast<unsigned char>(bytes[6]) == 254 && static_cast<unsigned char>(bytes[7]) == 252;
}

// A code in one of the older decoded forms, rewritten as "aaaaaa=cc?dd" or "aaaaaa=dd" with the
// digits Snes9x's %x reads, then as a printed patch.
std::string NormalisedPart(const std::string& part)
{
	std::string text;
	for (char c : part) {
		if (c != ' ')
			text += c;
	}
	size_t first = text.find_first_of("/:=");
	if (first == std::string::npos)
		return part;
	size_t second = text.find_first_of("/?", first + 1);
	std::string address = text.substr(0, first);
	std::string compare =
		second == std::string::npos ? "" : text.substr(first + 1, second - first - 1);
	std::string value = text.substr(second == std::string::npos ? first + 1 : second + 1);
	if (!HexNumber(address) || !HexNumber(value) ||
		(second != std::string::npos && !HexNumber(compare)))
		return part;
	std::string decoded = HexDigits(*HexNumber(address), 6, false) + "=";
	if (second != std::string::npos)
		decoded += HexDigits(*HexNumber(compare), 2, false) + "?";
	decoded += HexDigits(*HexNumber(value), 2, false);
	return PatchOfDecodedCode(decoded).value_or(part);
}

bool ReadRecords(std::string_view bytes, CheatFile& file, std::string& error)
{
	if (bytes.size() % kRecordSize != 0) {
		error = "a Snes9x binary cheat file is made of " + std::to_string(kRecordSize) +
			"-byte records, and " + std::to_string(bytes.size()) + " bytes are not";
		return false;
	}
	for (size_t at = 0; at < bytes.size(); at += kRecordSize) {
		auto byte = [&](size_t offset) {
			return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + offset]));
		};
		CheatEntry& entry = file.entries.emplace_back();
		entry.enabled = (byte(0) & 4) == 0;
		uint32_t address = byte(2) | byte(3) << 8 | byte(4) << 16;
		entry.parts.push_back(HexDigits(address, 6, true) + ":" + HexDigits(byte(1), 2, true));
		std::string_view name = bytes.substr(at + kNameOffset, kNameSize);
		entry.description = name.substr(0, name.find('\0'));
		entry.line = static_cast<long>(at / kRecordSize + 1);
		entry.index = entry.line - 1;
	}
	return true;
}

}  // namespace

int BidSnes9x(std::string_view bytes)
{
	if (LooksBinary(bytes))
		return 70;
	return StartsWithBmlCheat(bytes) ? 55 : 0;
}

bool ReadSnes9x(std::string_view bytes, CheatFile& file, std::string& error)
{
	file.format = CheatFormat::Snes9x;
	if (!HoldsConsole(file, Console::Snes, "Snes9x", error))
		return false;
	// As Snes9x: BML that holds a cheat, else the records.
	std::string bmlError;
	if (!ReadBmlCheats(bytes, file, bmlError) || file.entries.empty()) {
		file.entries.clear();
		file.trailing.clear();
		file.place = EntryPlace::Record;
		return ReadRecords(bytes, file, error);
	}
	for (CheatEntry& entry : file.entries)
		std::transform(entry.parts.begin(), entry.parts.end(), entry.parts.begin(), NormalisedPart);
	return true;
}
