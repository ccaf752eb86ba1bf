// SPDX-License-Identifier: MIT
// SameBoy's binary .cht (SameBoyRecord.h), read as GB_load_cheats reads it, in either byte order.
#include "CheatText.h"
#include "FormatFunctions.h"
#include "SameBoyRecord.h"

namespace {

// A view of bytes it does not own and does not check: the caller must know that offset + size lies
// within them. At takes the most significant byte first in either order.
class Bytes {
public:
	Bytes(std::string_view bytes, bool bigEndian) : fBytes(bytes), fBigEndian(bigEndian) {}
	uint32_t At(size_t offset, size_t size) const
	{
		uint32_t value = 0;
		for (size_t i = 0; i < size; i++) {
			// Little-endian 34 12 with size 2 is read at offset 1, then 0, giving 0x12 and then
			// 0x1234.
			size_t at = fBigEndian ? offset + i : offset + size - 1 - i;
			value = value << 8 | static_cast<unsigned char>(fBytes[at]);
		}
		return value;
	}

private:
	std::string_view fBytes;
	bool fBigEndian;
};

// The byte order of a file that starts with the magic: false little, true big; none for another.
std::optional<bool> ByteOrderOf(std::string_view bytes)
{
	if (bytes.size() < 4)
		return std::nullopt;
	if (Bytes(bytes, false).At(0, 4) == kSameBoyMagic)
		return false;
	if (Bytes(bytes, true).At(0, 4) == kSameBoyMagic)
		return true;
	return std::nullopt;
}

}  // namespace

int BidSameBoy(std::string_view bytes)
{
	return ByteOrderOf(bytes) ? 100 : 0;
}

bool ReadSameBoy(std::string_view bytes, CheatFile& file, std::string& error)
{
	file.format = CheatFormat::SameBoy;
	file.place = EntryPlace::Record;
	if (!HoldsConsole(file, Console::GameBoy, "SameBoy", error))
		return false;
	// This holds three states: empty means no magic, so the test below is for a missing order, not
	// for little-endian.
	std::optional<bool> bigEndian = ByteOrderOf(bytes);
	// ByteOrderOf vouches for 4 bytes only, while the record size read next ends at byte 8.
	if (!bigEndian || bytes.size() < kSameBoyHeaderSize) {
		error = "not a SameBoy cheat database: no 'SBCh' header";
		return false;
	}
	Bytes header(bytes, *bigEndian);
	if (header.At(4, 4) != kSameBoyRecordSize) {
		error = "a SameBoy cheat database of records of " + std::to_string(header.At(4, 4)) +
			" bytes; SameBoy's are " + std::to_string(kSameBoyRecordSize);
		return false;
	}
	std::string_view records = bytes.substr(kSameBoyHeaderSize);
	// Whole records keep every At below in bounds; a header with no records passes and gives no
	// entries.
	if (records.size() % kSameBoyRecordSize != 0) {
		error = "the records of a SameBoy cheat database are " +
			std::to_string(kSameBoyRecordSize) + " bytes each, and " +
			std::to_string(records.size()) + " bytes are not";
		return false;
	}
	for (size_t at = 0; at < records.size(); at += kSameBoyRecordSize) {
		Bytes record(records.substr(at, kSameBoyRecordSize), *bigEndian);
		CheatEntry& entry = file.entries.emplace_back();
		uint32_t address = record.At(0, 2);
		uint32_t bank = record.At(2, 2);
		// Address 1234, old value 56 and value 78 give "1234?56:78", or "1234:78" when the old
		// value is not compared.
		std::string patch = HexDigits(address, 4, true);
		if (record.At(6, 1))
			patch += "?" + HexDigits(record.At(5, 1), 2, true);
		entry.parts.push_back(patch + ":" + HexDigits(record.At(4, 1), 2, true));
		entry.enabled = record.At(7, 1) != 0;
		// The last byte is left to the NUL, so a field without one gives 127 bytes.
		std::string_view description = records.substr(at + 8, kSameBoyDescriptionSize - 1);
		entry.description = description.substr(0, description.find('\0'));
		if (bank != kSameBoyAnyBank)
			entry.fields.emplace_back("bank", std::to_string(bank));
		// The line counts records from 1, as EntryOrigin takes 0 for no place; the index counts
		// from 0, as KeepsSource compares it with the entry's position.
		entry.line = static_cast<long>(at / kSameBoyRecordSize + 1);
		entry.index = entry.line - 1;
	}
	return true;
}
