// SPDX-License-Identifier: MIT
#include "CheckCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>

#include "CheatItems.h"
#include "ChtFile.h"
#include "CheckReport.h"
#include "CommandRun.h"
#include "ConsoleFolders.h"
#include "EntryCheck.h"
#include "ItemSource.h"
#include "InputFile.h"
#include "LineReader.h"
#include "Messages.h"
#include "Output.h"
#include "TextScan.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCommand = "check";
constexpr std::string_view kChtExtension = ".CHT";

struct CheckOptions {
	std::string console;
	std::string format = "text";
	bool quiet = false;
	std::vector<std::string> paths;
};

bool IsChtName(const fs::path& path)
{
	const std::string extension = path.extension().string();
	return std::equal(extension.begin(), extension.end(), kChtExtension.begin(),
		kChtExtension.end(), [](char a, char b) { return UpperCase(a) == b; });
}

// A RetroArch cheat file, a plain list of codes, or a stream to be told by its first line.
enum class FileKind { Cht, List, FromFirstLine };

// Checks one file, line by line: a RetroArch cheat file or a plain list of codes.
class FileCheck {
public:
	FileCheck(Console console, CheckReport& report) : fEntries(console), fReport(report) {}

	// Reads an emulator's cheat file of another format than RetroArch's, each entry judged as a
	// list's line; false when fd holds none.
	bool ReadCheatFile(int fd, const std::string& name, std::optional<std::string>& error)
	{
		EntryItems items(*this);
		return ReadCheatFileItems(fd, name, items, error, false);
	}

	// Reads the stream; a stream of a kind to be told is a RetroArch file when its first line
	// that holds something is a "key = value" line. Gives why reading stopped before the end, or
	// nothing.
	std::optional<std::string> Read(LineReader& reader, FileKind kind, bool saysGameGenie)
	{
		ChtReader cht(
			fReport, [this](const CheckedEntry& entry) { Judge(entry); }, saysGameGenie);
		Line line;
		while (reader.Next(line)) {
			if (kind == FileKind::FromFirstLine) {
				const std::string_view text = Trimmed(line.text);
				if (text.empty() || text.front() == '#')
					continue;
				kind = text.find('=') != std::string_view::npos ? FileKind::Cht : FileKind::List;
			}
			if (kind == FileKind::Cht)
				cht.Take(line);
			else
				TakeListLine(line, saysGameGenie);
		}
		if (kind == FileKind::Cht)
			cht.Finish();
		if (!reader.Error().empty())
			return reader.Error();
		return std::nullopt;
	}

private:
	// The entries of a cheat file, as items.
	class EntryItems : public ItemVisitor {
	public:
		explicit EntryItems(FileCheck& check) : fCheck(check) {}
		void Take(const Item& item) override { fCheck.TakeItem(item, item.line, false); }
		void TakeWithoutCode(const Item& item) override { Take(item); }
		// Every entry is taken: an entry of a cheat file is never refused.
		void Refuse(std::string_view, std::string_view) override {}

	private:
		FileCheck& fCheck;
	};

	void Judge(const CheckedEntry& entry) { fReport.CountEntry(fEntries.Check(entry, fReport)); }

	void TakeItem(const Item& item, long line, bool saysGameGenie)
	{
		CheckedEntry entry;
		entry.line = entry.codeLine = line;
		entry.code = item.text;
		entry.following = entry.description = item.description;
		entry.saysGameGenie = saysGameGenie;
		Judge(entry);
	}

	void TakeListLine(const Line& line, bool saysGameGenie)
	{
		if (line.tooLong) {
			fReport.CountEntry(EntryKind::Error);
			fReport.Report(Severity::Error, line.number, nullptr, {}, LineReader::TooLongReason());
			return;
		}
		if (const std::optional<Item> item = ItemOfLine(line.text))
			TakeItem(*item, line.number, saysGameGenie);
	}

	EntryCheck fEntries;
	CheckReport& fReport;
};

class Checker {
public:
	Checker(std::optional<Console> console, CheckReport& report, Output& output) :
		fConsole(console),
		fReport(report),
		fOutput(output)
	{
	}

	void CheckPath(const std::string& path)
	{
		std::error_code error;
		if (path == "-") {
			if (!fConsole)
				Usage("'-' (standard input) needs --console");
			else
				CheckFile(path, *fConsole);
			return;
		}
		const fs::file_status status = fs::status(path, error);
		if (!fs::exists(status)) {
			Usage("'" + path + "' does not exist");
			return;
		}
		if (!fs::is_directory(status)) {
			std::optional<Console> console = fConsole ? fConsole : ConsoleOfFolder(path);
			if (!console) {
				Usage("'" + path +
					"': no console: give --console, or keep the file in a folder named for its "
					"system");
				return;
			}
			CheckFile(path, *console);
			return;
		}
		Walk(path);
	}

	ExitStatus Status() const
	{
		if (fStatus == kAllGood && fReport.FoundError())
			return kSomeFailed;
		return fStatus;
	}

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
			else if (IsChtName(entries->path()) && entries->is_regular_file(error))
				files.push_back(entries->path().string());
		}
		if (error)
			Usage("cannot read '" + folder.string() + "': " + error.message());
	}

	// Checks every .cht file under the folder, in name order; the files of a folder whose system
	// is not known are skipped with one note for the folder.
	void Walk(const std::string& path)
	{
		std::vector<std::string> files;
		GatherChtFiles(path, files);
		std::sort(files.begin(), files.end());
		std::map<std::string, size_t> skipped;
		for (const std::string& file : files) {
			std::optional<Console> console = fConsole ? fConsole : ConsoleOfFolder(file);
			if (console)
				CheckFile(file, *console);
			else
				skipped[fs::path(file).parent_path().string()]++;
		}
		for (const auto& [folder, count] : skipped)
			fReport.SkipFolder(folder, count);
	}

	void CheckFile(const std::string& path, Console console)
	{
		InputFile file(path);
		const std::string name = SourceName(path);
		if (file.Fd() < 0) {
			Usage("cannot read '" + path + "': " + strerror(errno));
			return;
		}
		LineReader reader(file.Fd(), [this] { fOutput.Flush(); });
		fReport.BeginFile(name);
		FileCheck check(console, fReport);
		std::optional<std::string> cheatFileError;
		if (check.ReadCheatFile(file.Fd(), name, cheatFileError)) {
			if (cheatFileError)
				Usage(*cheatFileError);
			else
				fReport.EndFile();
			return;
		}
		const FileKind kind = path == "-" ? FileKind::FromFirstLine
			: IsChtName(path)             ? FileKind::Cht
										  : FileKind::List;
		const bool saysGameGenie = path != "-" &&
			fs::path(path).filename().string().find("Game Genie") != std::string::npos;
		if (std::optional<std::string> error = check.Read(reader, kind, saysGameGenie)) {
			Usage("cannot read '" + name + "': " + *error);
			return;
		}
		fReport.EndFile();
	}

	void Usage(const std::string& message)
	{
		fOutput.Flush();
		fStatus = UsageError(message, kCommand);
	}

	std::optional<Console> fConsole;
	CheckReport& fReport;
	Output& fOutput;
	ExitStatus fStatus = kAllGood;
};

ReportFormat FormatNamed(std::string_view name)
{
	if (name == "github")
		return ReportFormat::GitHub;
	return name == "json" ? ReportFormat::Json : ReportFormat::Text;
}

int Run(const CheckOptions& options)
{
	std::optional<Console> console;
	if (ExitStatus status = OptionalConsole(options.console, kCommand, console); status != kAllGood)
		return status;
	Output output(STDOUT_FILENO);
	CheckReport report(output, FormatNamed(options.format), options.quiet);
	Checker checker(console, report, output);
	for (const std::string& path : options.paths)
		checker.CheckPath(path);
	report.Finish();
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
		.Add({.names = "-q,--quiet", .help = "Errors and warnings only, then the total line"},
			options->quiet)
		.Add({.names = "--format",
				 .help = "text: FILE:LINE: SEVERITY: lines; github: workflow annotations "
						 "(::error, ::warning); json: one object a finding, keys file, line, "
						 "severity, entry, description, code, message, then a summary object",
				 .typeName = "FORMAT",
				 .choices = kReportFormats},
			options->format)
		.Add({.names = "FILE",
				 .help = "A .cht file, a code list (one item a line), a directory to walk for .cht "
						 "files, or '-' for standard input (with --console)",
				 .required = true},
			options->paths)
		.Footer("Each finding is FILE:LINE: SEVERITY: cheatN 'DESC': 'CODE': MESSAGE, SEVERITY one "
				"of\n"
				"error (a code that claims a device's form and is not one, a wrong count, a key "
				"given\n"
				"twice, a missing cheat), warning (no code, a code that may not do what it claims) "
				"or\n"
				"note (another device's code, a template, an address cheat, a folder of an "
				"unknown\n"
				"system). Each file gets a summary, the whole run a total line.\n"
				"Exit status: 0 when no error was found, 1 when one was, 2 for a usage error.\n");
	return [options] { return Run(*options); };
}
