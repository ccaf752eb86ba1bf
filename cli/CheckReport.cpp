// SPDX-License-Identifier: MIT
#include "CheckReport.h"

namespace {

// Writes the findings of a check as plain text, GitHub annotations or JSON objects, and keeps the
// counts behind the summaries. BeginFile sets the name that findings are printed under and clears
// the file's tally; Report and CountEntry fill it until EndFile adds its entries and kinds to the
// total. Findings go into both tallies at once, so the totals that Finish prints and FoundError
// reads don't wait for EndFile. A skipped folder takes the same path through Report, as a note.
constexpr std::array<std::string_view, 3> kSeverities = {"error", "warning", "note"};
// GitHub's own names for the three.
constexpr std::array<std::string_view, 3> kAnnotations = {"error", "warning", "notice"};

// Only a count of 1 takes the singular, so zero reads "0 errors".
std::string Counted(long count, std::string_view one, std::string_view many)
{
	return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// "cheatN 'DESC': 'CODE': MESSAGE", the parts there are.
void AppendFinding(std::string& out, const CheckedEntry* entry, std::string_view code,
	std::string_view message)
{
	// A finding of the file has no entry and a plain list's entry has an empty label; both start
	// at the code or the message.
	if (entry && !entry->label.empty()) {
		out += entry->label;
		out += " '";
		out += entry->description;
		out += "': ";
	}
	if (!code.empty()) {
		out += '\'';
		out += code;
		out += "': ";
	}
	out += message;
}

// A workflow command's text: its own characters and line ends escaped as GitHub reads them, the
// properties' separators too where isProperty.
void AppendAnnotationText(std::string& out, std::string_view text, bool isProperty)
{
	// Each character is escaped once, straight into out, so the '%' of an escape is not escaped
	// again. As a property "a,b%" becomes "a%2Cb%25"; as a message only its '%' changes.
	for (char c : text) {
		if (c == '%')
			out += "%25";
		else if (c == '\r')
			out += "%0D";
		else if (c == '\n')
			out += "%0A";
		else if (isProperty && c == ':')
			out += "%3A";
		else if (isProperty && c == ',')
			out += "%2C";
		else
			out += c;
	}
}

}  // namespace

CheckReport::CheckReport(Output& output, ReportFormat format, bool quiet) :
	fOutput(output),
	fFormat(format),
	fQuiet(quiet)
{
}

void CheckReport::BeginFile(std::string_view name)
{
	// The name is copied, so the caller's text need not outlive this call.
	fFile = name;
	fThisFile = Tally{};
	fThisFile.files = 1;
}

void CheckReport::Report(Severity severity, long line, const CheckedEntry* entry,
	std::string_view code, std::string_view message)
{
	// Counted before anything is dropped below, so the total still includes notes that were not
	// written. The index depends on the order of Severity: 0 error, 1 warning, 2 note.
	fThisFile.findings[static_cast<size_t>(severity)]++;
	fTotal.findings[static_cast<size_t>(severity)]++;
	if (severity == Severity::Note && (fQuiet || fFormat == ReportFormat::GitHub))
		return;
	switch (fFormat) {
		case ReportFormat::Text:
			WriteText(severity, line, entry, code, message);
			break;
		case ReportFormat::GitHub:
			WriteAnnotation(severity, line, entry, code, message);
			break;
		case ReportFormat::Json:
			WriteObject(severity, line, entry, code, message);
			break;
	}
}

void CheckReport::WriteText(Severity severity, long line, const CheckedEntry* entry,
	std::string_view code, std::string_view message)
{
	fLine = fFile;
	if (line > 0)
		fLine += ":" + std::to_string(line);
	fLine += ": ";
	fLine += kSeverities[static_cast<size_t>(severity)];
	fLine += ": ";
	AppendFinding(fLine, entry, code, message);
	fLine += '\n';
	fOutput.Write(fLine);
}

void CheckReport::WriteAnnotation(Severity severity, long line, const CheckedEntry* entry,
	std::string_view code, std::string_view message)
{
	fLine = "::";
	fLine += kAnnotations[static_cast<size_t>(severity)];
	fLine += " file=";
	AppendAnnotationText(fLine, fFile, true);
	if (line > 0)
		fLine += ",line=" + std::to_string(line);
	fLine += "::";
	// The finding is put together unescaped and then escaped as a whole, because a description or
	// code from the file may hold '%' too. Its colons stay, since only properties escape them.
	std::string finding;
	AppendFinding(finding, entry, code, message);
	AppendAnnotationText(fLine, finding, false);
	fLine += '\n';
	fOutput.Write(fLine);
}

void CheckReport::WriteObject(Severity severity, long line, const CheckedEntry* entry,
	std::string_view code, std::string_view message)
{
	// An entry of a plain list has no label: its "entry" is null while its description is still
	// given.
	const bool inEntry = entry && !entry->label.empty();
	fObject.Add("file", fFile);
	// Absent values are written as null instead of being left out, so each finding's object has
	// the same keys.
	if (line > 0)
		fObject.Add("line", line);
	else
		fObject.AddOrNull("line", std::nullopt);
	fObject.Add("severity", kSeverities[static_cast<size_t>(severity)])
		.AddOrNull("entry", inEntry ? std::optional<std::string_view>(entry->label) : std::nullopt)
		.AddOrNull("description",
			entry ? std::optional<std::string_view>(entry->description) : std::nullopt)
		.AddOrNull("code", code.empty() ? std::nullopt : std::optional<std::string_view>(code))
		.Add("message", message);
	fOutput.Write(fObject.Ended());
}

void CheckReport::CountEntry(EntryKind kind)
{
	fThisFile.entries++;
	fThisFile.kinds[static_cast<size_t>(kind)]++;
}

void CheckReport::EndFile()
{
	// Findings are not added here: Report has already put them in the total, and adding them again
	// would count them twice.
	fTotal.files++;
	fTotal.entries += fThisFile.entries;
	for (size_t i = 0; i < kEntryKinds; i++)
		fTotal.kinds[i] += fThisFile.kinds[i];
	// The total must be updated before this return, as Finish prints it in the other formats and
	// when quiet too.
	if (fQuiet || fFormat != ReportFormat::Text)
		return;
	const auto kinds = [this](
						   EntryKind kind) { return fThisFile.kinds[static_cast<size_t>(kind)]; };
	fOutput.Write(fFile + ": " + Counted(fThisFile.entries, "entry", "entries") + ", " +
		Counted(kinds(EntryKind::GameGenie), "Game Genie code", "Game Genie codes") + ", " +
		Counted(kinds(EntryKind::RawPatch), "raw patch", "raw patches") + ", " +
		Counted(kinds(EntryKind::Template), "template", "templates") + ", " +
		Counted(kinds(EntryKind::OtherDevice), "other device's code", "other devices' codes") +
		", " + Counted(kinds(EntryKind::AddressCheat), "address cheat", "address cheats") + "; " +
		Counted(fThisFile.findings[0], "error", "errors") + ", " +
		Counted(fThisFile.findings[1], "warning", "warnings") + "\n");
}

void CheckReport::SkipFolder(std::string_view folder, size_t files)
{
	// Counted apart from the files, so the folder's files don't enter "checked N files". The
	// folder's name replaces the current file's, so this belongs between files, not between
	// BeginFile and EndFile.
	fSkippedFolders++;
	fFile = folder;
	Report(Severity::Note, 0, nullptr, {},
		"no console is known for this system; its " +
			Counted(static_cast<long>(files), "file is", "files are") + " not checked");
}

void CheckReport::Finish()
{
	// The closing object has no "severity" or "message", which tells it from the findings before
	// it. It is written even when quiet.
	if (fFormat == ReportFormat::Json) {
		fObject.Add("files", fTotal.files)
			.Add("entries", fTotal.entries)
			.Add("errors", fTotal.findings[0])
			.Add("warnings", fTotal.findings[1])
			.Add("notes", fTotal.findings[2])
			.Add("skipped_folders", fSkippedFolders);
		fOutput.Write(fObject.Ended());
		return;
	}
	std::string total = "checked " + Counted(fTotal.files, "file", "files") + ", " +
		Counted(fTotal.entries, "entry", "entries") + ": " +
		Counted(fTotal.findings[0], "error", "errors") + ", " +
		Counted(fTotal.findings[1], "warning", "warnings") + ", " +
		Counted(fTotal.findings[2], "note", "notes");
	if (fSkippedFolders > 0)
		total +=
			"; " + Counted(fSkippedFolders, "folder", "folders") + " of unknown systems skipped";
	fOutput.Write(total + "\n");
}
