// SPDX-License-Identifier: MIT
// What `where` and `patch` share: CONSOLE ROM [ITEM...] with -f FILE, the format options, the ROM
// file read and recognised, and the items read exactly as `convert` reads them, each code or patch
// with the file offsets it reaches.
#ifndef CLI_ROM_COMMAND_H
#define CLI_ROM_COMMAND_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "CommandRun.h"
#include "ItemConversion.h"
#include "ItemSource.h"
#include "Messages.h"
#include "Output.h"
#include "RomFile.h"
#include "RomLayout.h"
#include "RomOffsets.h"

struct RomOptions {
	std::string console;
	std::string rom;
	std::vector<std::string> items;
	std::vector<std::string> files;
	bool forceFormat = false;
	bool loRom = false;
	bool hiRom = false;
	std::string format = "text";  // where's output
};

// Declares CONSOLE ROM [ITEM...], -f FILE and the format options.
void AddRomArguments(Arguments& arguments, RomOptions& options);

struct LoadedRom {
	Console console = Console::Nes;
	rom::RomImage image;
	rom::RomLayout layout;

	std::span<const uint8_t> File() const { return image.Bytes(); }
};

// Reads and recognises the ROM file; complains and gives kUsageError when it cannot be used.
ExitStatus LoadRom(const RomOptions& options, std::string_view command, LoadedRom& loaded);

// One code or patch of an item, where it lands in the ROM file.
struct RomPart {
	const Item& item;
	size_t index;  // of the part in the item, from 0
	const ConvertedPart& converted;
	rom::RomPatch patch;
	const rom::Offsets& found;

	// The part as the user gave it, in its printed form: a code, or a patch.
	const std::string& Label() const;
};

// Converts each item and finds the offsets of each of its parts; a bad item is refused with its
// message, as `convert` refuses it.
class RomItemVisitor : public ItemWriter {
public:
	RomItemVisitor(const LoadedRom& rom, Output& output);

	void Take(const Item& item) override;

	// Reads the items of the arguments and files of options (standard input when there are none);
	// gives kUsageError when a file cannot be read.
	ExitStatus ReadItems(const RomOptions& options, std::string_view command);

protected:
	virtual void TakePart(const RomPart& part) = 0;
	// Refuses one part of an item for reason.
	void RefusePart(const RomPart& part, std::string reason);

	const LoadedRom& fRom;

private:
	ConvertedItem fConverted;
	std::vector<PartFailure> fWarnings;
	rom::Offsets fFound;
};

#endif  // CLI_ROM_COMMAND_H
