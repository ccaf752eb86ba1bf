// SPDX-License-Identifier: MIT
// Every way a cheat's code can be read: as a Game Genie code of a console, a raw patch, another
// device's code (Pro Action Replay, GameShark, Action Replay, Xploder), or a template that code
// lists print for the user to fill in; each with the patch it stands for where it can be decoded
// and what that patch reaches (ROM, RAM or other memory). A Game Genie only substitutes bytes
// that the console reads from ROM: a reading outside ROM is a write that only the other devices
// make. Pure and allocation-free: readings are written into the caller's fixed-size array.
#ifndef FORMS_READINGS_H
#define FORMS_READINGS_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "Console.h"
#include "ShortText.h"

// The devices whose codes are read, in the order readings of one console are given.
enum class Device {
	GameGenie,
	Raw,              // AAAA:VV, AAAA?CC:VV, AAAAAA:VV, AAAAAA:VVVV
	ProActionReplay,  // SNES AAAAAAVV, Genesis AAAAAA:VVVV
	GameShark,        // Game Boy TTVVLLHH
	ActionReplay,     // Game Gear / Master System 00AA-AADD
	CodeBreaker,
	Xploder,  // Game Boy $ and eight hexadecimal digits, encrypted
	Template  // a code with placeholders (XX, ??, **, ##) in place of digits or letters
};

// "game-genie", "raw", "pro-action-replay", "gameshark", "action-replay", "codebreaker",
// "xploder", "template".
std::string_view DeviceName(Device device);
std::optional<Device> DeviceNamed(std::string_view name);
std::span<const Device> AllDevices();

// "rom", "ram", "other".
std::string_view MemoryKindName(MemoryKind kind);

// A printed patch: "AAAAAA:VVVV" or "AAAA?CC:VV" at the longest.
using PatchText = ShortText<11>;

struct Reading {
	Console console = Console::Nes;
	Device device = Device::GameGenie;
	// Whether the patch is known: address, compare, value and patch hold it. Encrypted codes and
	// templates are not decoded.
	bool decoded = false;
	// What the patch's address reaches; Other when the reading is not decoded.
	MemoryKind where = MemoryKind::Other;
	// The address as the console's CPU sees it: a NES Game Genie code's is 8000-FFFF.
	uint32_t address = 0;
	std::optional<uint8_t> compare;
	uint32_t value = 0;  // a byte, or a Genesis word
	// The patch as `zandor convert` prints patches; empty when the reading is not decoded.
	PatchText patch;
};

// The most readings an item can have: a few per console.
inline constexpr size_t kMostReadings = 16;

// Reads one code (no '+' in it; blanks around it are ignored) as every device of console, or of
// every console when console is none, in the order of the consoles' table and then of Device.
// Writes the readings into out, as many as it holds, and gives how many there are: none when the
// item is none of the devices' forms.
size_t IdentifyItem(std::string_view item, std::optional<Console> console, std::span<Reading> out);

#endif  // FORMS_READINGS_H
