// SPDX-License-Identifier: MIT
#include "Readings.h"

#include <array>

#include "MemoryMap.h"
#include "PartConversion.h"
#include "PrintedForms.h"
#include "TextScan.h"

namespace {

constexpr std::array kDevices = {Device::GameGenie, Device::Raw, Device::ProActionReplay,
	Device::GameShark, Device::ActionReplay, Device::CodeBreaker, Device::Xploder,
	Device::Template};
constexpr std::array<std::string_view, kDevices.size()> kDeviceNames = {"game-genie", "raw",
	"pro-action-replay", "gameshark", "action-replay", "codebreaker", "xploder", "template"};
constexpr std::array<std::string_view, 3> kMemoryKindNames = {"rom", "ram", "other"};

// An item, upper case, without the blanks around it. The longest form of any device has eleven
// characters; a longer item is none.
using ItemText = ShortText<16>;

bool IsHexDigit(char c)
{
	return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool AllHex(std::string_view text)
{
	for (char c : text) {
		if (!IsHexDigit(c))
			return false;
	}
	return true;
}

// The patch of a reading, decoded: where it reaches and its printed form.
void SetPatch(Console console, Reading& reading, uint32_t address, std::optional<uint8_t> compare,
	uint32_t value, std::string_view printed)
{
	reading.decoded = true;
	reading.address = address;
	reading.compare = compare;
	reading.value = value;
	reading.where = MemoryKindAt(console, address);
	reading.patch.Assign(printed);
}

// A printed code of the console, as the Game Genie reads it. Eight SNES letters without a dash
// are read as the code they are with the dash.
bool ReadGameGenie(Console console, std::string_view text, Reading& reading)
{
	FormReading form;
	FormKind kind = ReadFormQuietly(console, text, form);
	if (kind == FormKind::Ambiguous) {
		ShortText<9> dashed;
		char* at = dashed.Data();
		at = std::copy_n(text.begin(), 4, at);
		*at++ = '-';
		std::copy_n(text.begin() + 4, 4, at);
		dashed.SetLength(9);
		kind = ReadFormQuietly(console, dashed.View(), form);
	}
	ConvertedPart part;
	if (kind != FormKind::Code || !ConvertPart(console, form, part))
		return false;
	const std::optional<uint32_t> compare = part.Compare();
	SetPatch(console, reading, part.address,
		compare ? std::optional<uint8_t>(static_cast<uint8_t>(*compare)) : std::nullopt,
		part.Value(), part.patch);
	return true;
}

// AAAA:VV, AAAA?CC:VV (where the console's patches have compare values), AAAAAA:VV or
// AAAAAA:VVVV: the address as written, all of the console's address space.
bool ReadRaw(Console console, std::string_view text, Reading& reading)
{
	const PatchShape& shape = FactsOf(console).patch;
	const size_t colon = text.find(':');
	if (colon == std::string_view::npos)
		return false;
	std::string_view address = text.substr(0, colon);
	std::string_view value = text.substr(colon + 1);
	std::string_view compare;
	if (shape.compare && address.size() == shape.addressDigits + 3 &&
		address[shape.addressDigits] == '?') {
		compare = address.substr(shape.addressDigits + 1);
		address = address.substr(0, shape.addressDigits);
	}
	if (address.size() != shape.addressDigits || value.size() != shape.valueDigits ||
		!AllHex(address) || !AllHex(compare) || !AllHex(value))
		return false;
	SetPatch(console, reading, HexValue(address),
		compare.empty() ? std::nullopt
						: std::optional<uint8_t>(static_cast<uint8_t>(HexValue(compare))),
		HexValue(value), text);
	return true;
}

// The eight digits of text, "HHHHHHHH", or "HHHH-HHHH" where dashed is allowed.
std::optional<std::array<char, 8>> EightDigits(std::string_view text, bool dashed)
{
	std::array<char, 8> digits{};
	size_t count = 0;
	for (size_t i = 0; i < text.size(); i++) {
		if (dashed && i == 4 && text.size() == 9 && text[i] == '-')
			continue;
		if (count == digits.size() || !IsHexDigit(text[i]))
			return std::nullopt;
		digits[count++] = text[i];
	}
	if (count != digits.size())
		return std::nullopt;
	return digits;
}

std::string_view Digits(const std::array<char, 8>& digits, size_t from, size_t count)
{
	return std::string_view(digits.data() + from, count);
}

// Writes "ADDRESS:VV" of a device's code whose address and value were taken from its digits.
void SetDevicePatch(Console console, Reading& reading, std::string_view address,
	std::string_view value)
{
	ShortText<11> printed;
	char* at = std::copy(address.begin(), address.end(), printed.Data());
	*at++ = ':';
	at = std::copy(value.begin(), value.end(), at);
	printed.SetLength(static_cast<size_t>(at - printed.Data()));
	SetPatch(console, reading, HexValue(address), std::nullopt, HexValue(value), printed.View());
}

// SNES Pro Action Replay: AAAAAAVV, a write of VV at AAAAAA.
bool ReadSnesProActionReplay(Console console, std::string_view text, Reading& reading)
{
	std::optional<std::array<char, 8>> digits = EightDigits(text, false);
	if (!digits)
		return false;
	SetDevicePatch(console, reading, Digits(*digits, 0, 6), Digits(*digits, 6, 2));
	return true;
}

// Game Boy GameShark: TTVVLLHH, a write of VV at HHLL. TT is 01 for the Game Boy's own RAM, 0X
// for a bank of the cartridge's RAM, 8X or 9X for a bank of the Game Boy Color's work RAM.
bool ReadGameShark(Console console, std::string_view text, Reading& reading)
{
	std::optional<std::array<char, 8>> digits = EightDigits(text, false);
	if (!digits || ((*digits)[0] != '0' && (*digits)[0] != '8' && (*digits)[0] != '9'))
		return false;
	const std::array<char, 4> address = {(*digits)[6], (*digits)[7], (*digits)[4], (*digits)[5]};
	SetDevicePatch(console, reading, std::string_view(address.data(), address.size()),
		Digits(*digits, 2, 2));
	return true;
}

// Game Gear and Master System Action Replay: 00AA-AADD, a write of DD at AAAA.
bool ReadActionReplay(Console console, std::string_view text, Reading& reading)
{
	std::optional<std::array<char, 8>> digits = EightDigits(text, true);
	if (!digits || (*digits)[0] != '0' || (*digits)[1] != '0')
		return false;
	SetDevicePatch(console, reading, Digits(*digits, 2, 4), Digits(*digits, 6, 2));
	return true;
}

// Xploder and Code Breaker codes for the Game Boy: '$' and eight hexadecimal digits, encrypted,
// so known by their form only.
bool ReadEncrypted(Console, std::string_view text, Reading&)
{
	return text.size() == 9 && text.front() == '$' && EightDigits(text.substr(1), false);
}

// One device's form on one console, or on every console.
struct DeviceForm {
	Device device;
	std::optional<Console> console;
	bool (*read)(Console console, std::string_view text, Reading& reading);
};

constexpr std::array kDeviceForms = {
	DeviceForm{Device::GameGenie, std::nullopt, ReadGameGenie},
	DeviceForm{Device::Raw, std::nullopt, ReadRaw},
	DeviceForm{Device::ProActionReplay, Console::Snes, ReadSnesProActionReplay},
	// A Genesis Pro Action Replay code is written as a raw patch: the same text reads as both.
	DeviceForm{Device::ProActionReplay, Console::Genesis, ReadRaw},
	DeviceForm{Device::GameShark, Console::GameBoy, ReadGameShark},
	DeviceForm{Device::ActionReplay, Console::GameGear, ReadActionReplay},
	DeviceForm{Device::CodeBreaker, Console::GameBoy, ReadEncrypted},
	DeviceForm{Device::Xploder, Console::GameBoy, ReadEncrypted},
};

bool Applies(const DeviceForm& form, Console console)
{
	return !form.console || *form.console == console;
}

bool ReadsAsAnyDevice(Console console, std::string_view text)
{
	for (const DeviceForm& form : kDeviceForms) {
		Reading reading;
		if (Applies(form, console) && form.read(console, text, reading))
			return true;
	}
	return false;
}

bool IsPlaceholder(char c)
{
	return c == '#' || c == '*' || c == '?';
}

// The letters X, Y and Z that lists print for a digit to choose, where the alphabet lacks them.
bool IsFillLetter(char c, std::string_view alphabet)
{
	return (c == 'X' || c == 'Y' || c == 'Z') && alphabet.find(c) == std::string_view::npos;
}

// A '-' that stands for a letter, not between groups: one in a run of placeholders ("--C4",
// "#-"); a lone dash out of place is a typo, not a placeholder.
bool IsDashPlaceholder(std::string_view text, size_t at, bool afterPlaceholder)
{
	const bool nextToBlank = afterPlaceholder || at == 0 ||
		(at + 1 < text.size() && (IsPlaceholder(text[at + 1]) || text[at + 1] == '-'));
	return text[at] == '-' && nextToBlank;
}

// A Game Genie code with placeholders: each placeholder, fill letter or dash standing for a letter
// is given the alphabet's first letter ("##C4-A4AC", "**OONGP*", "?XBA-5D0C").
bool IsCodeTemplate(Console console, std::string_view text)
{
	const std::string_view alphabet = CodeAlphabet(console);
	ItemText filled;
	char* kept = filled.Data();
	bool placeholder = false;
	bool afterPlaceholder = false;
	for (size_t i = 0; i < text.size(); i++) {
		const char c = text[i];
		const bool blank = IsPlaceholder(c) || IsFillLetter(c, alphabet) ||
			IsDashPlaceholder(text, i, afterPlaceholder);
		placeholder = placeholder || blank;
		afterPlaceholder = blank;
		kept[i] = blank ? alphabet.front() : c;
	}
	filled.SetLength(text.size());
	FormReading form;
	const FormKind kind = ReadFormQuietly(console, filled.View(), form);
	return placeholder && (kind == FormKind::Code || kind == FormKind::Ambiguous);
}

// Another device's code or a raw patch with placeholders for digits ("7E0DBE:XX", "01??4FC1"):
// each is given the digit 0. A '?' right after a compare-capable patch's address is its compare
// separator.
bool IsDigitTemplate(Console console, std::string_view text)
{
	const PatchShape& shape = FactsOf(console).patch;
	const bool compareSeparator = shape.compare && text.size() > shape.addressDigits &&
		text[shape.addressDigits] == '?' &&
		text.find(':', shape.addressDigits) != std::string_view::npos;
	ItemText filled;
	char* kept = filled.Data();
	bool placeholder = false;
	for (size_t i = 0; i < text.size(); i++) {
		char c = text[i];
		const bool separator = compareSeparator && i == shape.addressDigits;
		if (!separator && (IsPlaceholder(c) || c == 'X' || c == 'Y' || c == 'Z')) {
			c = '0';
			placeholder = true;
		}
		kept[i] = c;
	}
	filled.SetLength(text.size());
	return placeholder && ReadsAsAnyDevice(console, filled.View());
}

class ReadingsWriter {
public:
	explicit ReadingsWriter(std::span<Reading> out) : fOut(out) {}

	// The reading to fill in: a place in out, or a scratch one when out is full.
	Reading& Next(Console console, Device device)
	{
		Reading& reading = fCount < fOut.size() ? fOut[fCount] : fScratch;
		reading = Reading{};
		reading.console = console;
		reading.device = device;
		return reading;
	}
	void Keep() { fCount++; }
	size_t Count() const { return fCount; }

private:
	std::span<Reading> fOut;
	Reading fScratch;
	size_t fCount = 0;
};

void IdentifyFor(Console console, std::string_view text, ReadingsWriter& writer)
{
	const size_t before = writer.Count();
	for (const DeviceForm& form : kDeviceForms) {
		if (!Applies(form, console))
			continue;
		Reading& reading = writer.Next(console, form.device);
		if (form.read(console, text, reading))
			writer.Keep();
	}
	// A template is what an item that reads as nothing else may be.
	if (writer.Count() == before &&
		(IsCodeTemplate(console, text) || IsDigitTemplate(console, text))) {
		writer.Next(console, Device::Template);
		writer.Keep();
	}
}

}  // namespace

std::string_view DeviceName(Device device)
{
	return kDeviceNames[static_cast<size_t>(device)];
}

std::optional<Device> DeviceNamed(std::string_view name)
{
	for (size_t i = 0; i < kDevices.size(); i++) {
		if (kDeviceNames[i] == name)
			return kDevices[i];
	}
	return std::nullopt;
}

std::span<const Device> AllDevices()
{
	return kDevices;
}

std::string_view MemoryKindName(MemoryKind kind)
{
	return kMemoryKindNames[static_cast<size_t>(kind)];
}

size_t IdentifyItem(std::string_view item, std::optional<Console> console, std::span<Reading> out)
{
	item = Trimmed(item);
	if (item.empty() || item.size() > ItemText::kCapacity)
		return 0;
	ItemText text;
	for (size_t i = 0; i < item.size(); i++)
		text.Data()[i] = UpperCase(item[i]);
	text.SetLength(item.size());
	ReadingsWriter writer(out);
	if (console) {
		IdentifyFor(*console, text.View(), writer);
	} else {
		for (Console each : AllConsoles())
			IdentifyFor(each, text.View(), writer);
	}
	return writer.Count();
}
