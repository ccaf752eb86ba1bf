#include "CheckCommand.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "CheatVerdict.h"
#include "ChtFile.h"
#include "ConsoleFolders.h"
#include "ItemSource.h"
#include "LineReader.h"
#include "Messages.h"
#include "CommandRun.h"
#include "Output.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCommand = "check";
constexpr std::string_view kChtExtension = ".cht";

struct CheckOptions {
	std::string console;
	std::vector<std::string> paths;
};

// Counts by kind, in the order of CheatKind.
struct Tally {
	long entries = 0;
	std::array<long, 5> kinds{};

	long& operator[](CheatKind kind) { return kinds[static_cast<size_t>(kind)]; }
};

std::string Counted(long count, std::string_view one, std::string_view many)
{
	return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string Summary(const std::string& file, Tally& tally)
{
	return file + ": " + Counted(tally.entries, "entry", "entries") + ", " +
		Counted(tally[CheatKind::GameGenie], "Game Genie code", "Game Genie codes") + ", " +
		Counted(tally[CheatKind::RawPatch], "raw patch", "raw patches") + ", " +
		Counted(tally[CheatKind::Template], "template", "templates") + ", " +
		Counted(tally[CheatKind::OtherDevice], "other device's code", "other devices' codes") +
		" left alone, " + Counted(tally[CheatKind::Error], "error", "errors") + "\n";
}

// Checks one file and writes its report lines and its summary.
class FileCheck {
public:
	FileCheck(const std::string& name, Console console, Output& output) :
		fName(name),
		fConsole(console),
		fOutput(output)
	{
	}

	void Report(long line, std::string_view message)
	{
		fOutput.Write(fName + ":" + std::to_string(line) + ": " + std::string(message) + "\n");
		fTally[CheatKind::Error]++;
	}

	// Judges one cheat; gives its problem when it is an error.
	void Judge(long line, std::string_view label, std::string_view code, std::string_view following)
	{
		fTally.entries++;
		CheatVerdict verdict = JudgeCheat(fConsole, code, following);
		if (verdict.kind == CheatKind::Error) {
			Report(line, std::string(label) + verdict.problem);
			return;
		}
		fTally[verdict.kind]++;
	}

	void CheckCht(LineReader& reader, std::optional<std::string>& error)
	{
		ChtFile file;
		error = ReadChtFile(reader, file);
		for (const ChtFault& fault : file.faults)
			Report(fault.line, fault.message);
		for (const auto& [index, entry] : file.entries) {
			std::string label = "cheat" + std::to_string(index) + " '" + entry.description + "': ";
			if (entry.codeLine == 0) {
				fTally.entries++;
				Report(entry.line, label + "no code");
			} else {
				Judge(entry.codeLine, label, entry.code, {});
			}
		}
		long entries = static_cast<long>(file.entries.size());
		if (!file.count && entries > 0)
			Report(1, "no 'cheats = N' line for its " + Counted(entries, "entry", "entries"));
		else if (file.count && *file.count != entries) {
			Report(file.countLine,
				"cheats = " + std::to_string(*file.count) + ", but the file holds " +
					Counted(entries, "entry", "entries"));
		}
	}

	void CheckList(LineReader& reader, std::optional<std::string>& error)
	{
		Line line;
		while (reader.Next(line)) {
			if (line.tooLong) {
				fTally.entries++;
				Report(line.number, LineReader::TooLongReason());
			} else if (std::optional<Item> item = ItemOfLine(line.text)) {
				Judge(line.number, "", item->text, item->description);
			}
		}
		if (!reader.Error().empty())
			error = reader.Error();
	}

	void WriteSummary() { fOutput.Write(Summary(fName, fTally)); }
	bool FoundError() { return fTally[CheatKind::Error] > 0; }

private:
	const std::string& fName;
	Console fConsole;
	Output& fOutput;
	Tally fTally;
};

class Checker {
public:
	Checker(std::optional<Console> console, Output& output) : fConsole(console), fOutput(output) {}

	void CheckPath(const std::string& path)
	{
		std::error_code error;
		if (!fs::is_directory(path, error)) {
			CheckFile(path);
			return;
		}
		std::vector<std::string> files;
		GatherChtFiles(path, files);
		std::sort(files.begin(), files.end());
		for (const std::string& file : files)
			CheckFile(file);
	}

	ExitStatus Status() const { return fStatus; }

private:
	// Gathers the .cht files under folder, symbolic links to folders not followed. A folder that
	// cannot be read is a usage error, and the rest is still walked.
	void GatherChtFiles(const fs::path& folder, std::vector<std::string>& files)
	{
		std::error_code error;
		fs::directory_iterator entries(folder, error);
		for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
			if (entries->is_directory(error) && !entries->is_symlink(error))
				GatherChtFiles(entries->path(), files);
			else if (entries->path().extension() == kChtExtension &&
				entries->is_regular_file(error))
				files.push_back(entries->path().string());
		}
		if (error)
			Usage("cannot read '" + folder.string() + "': " + error.message());
	}

	void CheckFile(const std::string& path)
	{
		std::optional<Console> console = fConsole ? fConsole : ConsoleOfFolder(path);
		if (!console) {
			Usage("'" + path +
				"': no console: give --console, or keep the file in a folder named "
				"for its system");
			return;
		}
		int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
		if (fd < 0) {
			Usage("cannot read '" + path + "': " + strerror(errno));
			return;
		}
		LineReader reader(fd);
		FileCheck check(path, *console, fOutput);
		std::optional<std::string> error;
		if (fs::path(path).extension() == kChtExtension)
			check.CheckCht(reader, error);
		else
			check.CheckList(reader, error);
		close(fd);
		if (error) {
			Usage("cannot read '" + path + "': " + *error);
			return;
		}
		check.WriteSummary();
		if (check.FoundError() && fStatus == kAllGood)
			fStatus = kSomeFailed;
	}

	void Usage(const std::string& message)
	{
		fOutput.Flush();
		fStatus = UsageError(message, kCommand);
	}

	std::optional<Console> fConsole;
	Output& fOutput;
	ExitStatus fStatus = kAllGood;
};

int Run(const CheckOptions& options)
{
	std::optional<Console> console;
	if (!options.console.empty()) {
		console = ConsoleNamed(options.console);
		if (!console)
			return UnknownConsole(options.console, kCommand);
	}
	Output output(STDOUT_FILENO);
	Checker checker(console, output);
	for (const std::string& path : options.paths)
		checker.CheckPath(path);
	return Finish(output, checker.Status(), false);
}

}  // namespace

CommandRunner DeclareCheck(Arguments& arguments)
{
	auto options = std::make_shared<CheckOptions>();
	arguments
		.Add({.names = "--console",
				 .help = ConsoleChoices() + "; else each file's folder name tells it",
				 .typeName = "CONSOLE"},
			options->console)
		.Add({.names = "FILE",
				 .help =
					 "A .cht file, a code list (one item a line), or a directory to walk for .cht "
					 "files",
				 .required = true},
			options->paths)
		.Footer("Each fault is reported as FILE:LINE: cheatN 'DESC': 'CODE': reason, and each file "
				"gets a\n"
				"one-line summary. Templates and other devices' codes are counted and left alone.\n"
				"Exit status: 0 when no fault was found, 1 when one was, 2 for a usage error.\n");
	return [options] { return Run(*options); };
}
