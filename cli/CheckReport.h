// SPDX-License-Identifier: MIT
// What `check` prints: each finding as compilers print theirs (FILE:LINE: SEVERITY: ...), as
// GitHub workflow annotations or as JSON objects, each file's summary and one total line.
#ifndef CLI_CHECK_REPORT_H
#define CLI_CHECK_REPORT_H

#include <array>
#include <string>
#include <string_view>

#include "CheckedEntry.h"
#include "EntryCheck.h"
#include "JsonLine.h"
#include "Output.h"

enum class ReportFormat { Text, GitHub, Json };

inline constexpr std::array<std::string_view, 3> kReportFormats = {"text", "github", "json"};

class CheckReport : public FindingSink {
public:
	// quiet: errors and warnings only, and the total; no notes and no summary of each file.
	CheckReport(Output& output, ReportFormat format, bool quiet);

	// The file the findings that follow are in, until the next.
	void BeginFile(std::string_view name);
	void Report(Severity severity, long line, const CheckedEntry* entry, std::string_view code,
		std::string_view message) override;
	void CountEntry(EntryKind kind);
	// Ends the file with its summary line.
	void EndFile();
	// A folder of a system whose console is not known: its files are not read.
	void SkipFolder(std::string_view folder, size_t files);
	// The total of every file.
	void Finish();

	bool FoundError() const { return fTotal.findings[0] > 0; }

private:
	struct Tally {
		long files = 0;
		long entries = 0;
		std::array<long, kEntryKinds> kinds{};
		std::array<long, 3> findings{};  // by Severity
	};

	void WriteText(Severity severity, long line, const CheckedEntry* entry, std::string_view code,
		std::string_view message);
	void WriteAnnotation(Severity severity, long line, const CheckedEntry* entry,
		std::string_view code, std::string_view message);
	void WriteObject(Severity severity, long line, const CheckedEntry* entry, std::string_view code,
		std::string_view message);

	Output& fOutput;
	ReportFormat fFormat;
	bool fQuiet;
	std::string fFile;
	Tally fThisFile;
	Tally fTotal;
	long fSkippedFolders = 0;
	std::string fLine;
	JsonLine fObject;
};

#endif  // CLI_CHECK_REPORT_H
