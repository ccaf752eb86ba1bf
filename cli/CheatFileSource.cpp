// SPDX-License-Identifier: MIT
#include "CheatFileSource.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ConsoleFolders.h"
#include "ItemSource.h"

namespace {

// Far beyond any cheat file: a larger input is not one.
constexpr size_t kLargestFile = 256 * 1024 * 1024;

// Gives the reason for a failure, or an empty string. Standard input is not opened here, so it is
// not closed here either.
std::string ReadWhole(const std::string& path, std::string& bytes)
{
	int fd = path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return strerror(errno);
	std::string error = ReadWholeFile(fd, bytes);
	if (fd != STDIN_FILENO)
		close(fd);
	return error;
}

}  // namespace

std::string ReadWholeFile(int fd, std::string& bytes)
{
	struct stat status {};
	std::string error;
	// A folder can be opened for reading and fails only at read, so it is told apart first. If
	// fstat itself fails, reading is still tried.
	if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode))
		error = "a folder, not a file";
	char buffer[64 * 1024];
	// A set error ends the loop. The size is tested before a chunk is appended, so the limit is
	// not passed, and bytes already in the string count towards it. What was read before a failure
	// stays there.
	while (error.empty()) {
		ssize_t count = read(fd, buffer, sizeof buffer);
		// A signal interrupted the read before it gave any data, so it is tried again.
		if (count < 0 && errno == EINTR)
			continue;
		if (count < 0)
			error = strerror(errno);
		else if (count == 0)
			break;
		else if (bytes.size() + static_cast<size_t>(count) > kLargestFile)
			error = "larger than " + std::to_string(kLargestFile / (1024 * 1024)) +
				" MiB, which no cheat file is";
		else
			bytes.append(buffer, static_cast<size_t>(count));
	}
	return error;
}

// The given names are checked before any input is read, so a mistyped one is reported without
// waiting on standard input.
ExitStatus LoadCheats(const CheatSource& source, std::string_view command, LoadedCheats& loaded)
{
	loaded.name = SourceName(source.path);
	if (!source.format.empty()) {
		loaded.format = CheatFormatNamed(source.format);
		if (!loaded.format)
			return UsageError("unknown format '" + source.format + "' (" + CheatFormatNames() + ")",
				command);
	}
	if (!source.console.empty()) {
		loaded.file.console = ConsoleNamed(source.console);
		if (!loaded.file.console)
			return UnknownConsole(source.console, command);
	}
	std::string bytes;
	if (std::string error = ReadWhole(source.path, bytes); !error.empty())
		return UsageError("cannot read '" + loaded.name + "': " + error, command);
	if (!loaded.format)
		loaded.format = RecognisedCheatFormat(bytes);
	if (!loaded.format)
		return UsageError(loaded.name + ": not a cheat file of a known format (give --from)",
			command);
	// The folder is asked only when no console was given, and before the format's reader runs,
	// since readers such as ReadSameBoy hand the file to HoldsConsole first.
	if (!loaded.file.console && source.path != "-")
		loaded.file.console = ConsoleOfFolder(source.path);
	std::string error;
	if (!loaded.format->read(bytes, loaded.file, error)) {
		Complain(loaded.name + ": " + error);
		return kUsageError;
	}
	// Tested only after reading, because the file itself may have told its console.
	if (!loaded.file.console)
		return UsageError(loaded.name + ": whose cheats? give --console (" + ConsoleChoices() + ")",
			command);
	return kAllGood;
}

std::string EntryOrigin(const LoadedCheats& loaded, const CheatEntry& entry)
{
	if (entry.line == 0)
		return loaded.name;
	if (loaded.file.place == EntryPlace::Record)
		return loaded.name + ": cheat " + std::to_string(entry.line);
	return loaded.name + ":" + std::to_string(entry.line);
}
