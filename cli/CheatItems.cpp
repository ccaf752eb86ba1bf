// SPDX-License-Identifier: MIT
#include "CheatItems.h"

#include <unistd.h>

#include "CheatFileSource.h"
#include "CheatFormats.h"

namespace {

constexpr size_t kProbeBytes = 4096;

// "A" and "B" give "A+B"; no parts give an empty text, which sends the entry to TakeWithoutCode
// below.
std::string Joined(const std::vector<std::string>& parts)
{
	std::string joined;
	for (const std::string& part : parts) {
		if (!joined.empty())
			joined += '+';
		joined += part;
	}
	return joined;
}

}  // namespace

bool ReadCheatFileItems(int fd, const std::string& source, ItemVisitor& visitor,
	std::optional<std::string>& error, bool retroArch)
{
	// pread leaves the file offset alone, so the caller can still read a refused file as a list
	// from its start. It fails on a pipe and gives 0 for an empty file; both count as no cheat
	// file.
	char probe[kProbeBytes];
	ssize_t count = pread(fd, probe, sizeof probe, 0);
	if (count <= 0)
		return false;
	const CheatFormatInfo* format =
		RecognisedCheatFormat(std::string_view(probe, static_cast<size_t>(count)), kCertainBid);
	if (!format || (!retroArch && format->format == CheatFormat::RetroArch))
		return false;
	// Called once the format is settled and before the offset moves.
	visitor.BeforeRead();
	std::string bytes;
	if (std::string reason = ReadWholeFile(fd, bytes); !reason.empty()) {
		// True even though reading failed: the format was recognised, so the file must not be
		// tried as a list.
		error = "cannot read '" + source + "': " + reason;
		return true;
	}
	CheatFile file;
	std::string reason;
	if (!format->read(bytes, file, reason)) {
		error = source + ": " + reason;
		return true;
	}
	Item item;
	item.source = source;
	for (const CheatEntry& entry : file.entries) {
		std::string text = Joined(entry.parts);
		item.line = entry.line;
		item.text = text;
		item.description = entry.description;
		if (text.empty())
			visitor.TakeWithoutCode(item);
		else
			visitor.Take(item);
	}
	return true;
}
