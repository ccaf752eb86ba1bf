// SPDX-License-Identifier: MIT
#include "ConverterForms.h"

#include <Beep.h>
#include <Clipboard.h>
#include <Message.h>

#include <algorithm>
#include <vector>

#include "ListLine.h"
#include "PastedText.h"
#include "TextScan.h"

namespace {

// Carries text between the clipboard and a converter window's fields. For a paste, the reader
// cleans the text, tries the window's consoles in order, and has the first code or patch found cut
// into one text per field. For a copy, ResultLine prints both forms and reads them back before
// joining them, and CopyLine puts the result on the clipboard.
PasteSpread Spread(const PrintedForm& form, const FormFields& fields)
{
	PasteSpread spread;
	if (form.kind == FormKind::Code) {
		std::string_view letters = form.letters;
		for (const auto& [field, count] : fields.codeGroups) {
			// substr stops at the end of the letters, so six letters over groups of 3, 3 and 3
			// give the third field an empty text instead of failing.
			const std::string_view group = letters.substr(0, static_cast<std::size_t>(count));
			spread.fields.emplace_back(field, std::string(group));
			letters.remove_prefix(group.size());
		}
		return spread;
	}
	spread.fields.emplace_back(fields.address, form.address);
	if (fields.compare != nullptr)
		spread.fields.emplace_back(fields.compare, form.compare);
	spread.fields.emplace_back(fields.value, form.value);
	return spread;
}

bool IsCodeField(const FormFields& fields, const BTextControl* field)
{
	return std::any_of(fields.codeGroups.begin(), fields.codeGroups.end(),
		[field](const auto& group) { return group.first == field; });
}

// The code or patch of the console that a cleaned paste holds, as the command reads a list: the
// item of its first line that has one, and of several codes joined with '+' the first. A form of
// kind Code or Patch, or none; a patch's address as the library takes it.
std::optional<PrintedForm> PastedForm(Console console, std::string_view cleaned, FormKind meant)
{
	const std::optional<std::string_view> item = FirstListItem(cleaned);
	if (!item)
		return std::nullopt;
	// Without a '+', find returns npos and substr keeps the whole item; "AB + CD" leaves "AB" once
	// trimmed.
	const std::string_view first = Trimmed(item->substr(0, item->find('+')));
	PrintedForm form = ReadPrintedFormAs(console, first, meant);
	if (form.kind != FormKind::Code && form.kind != FormKind::Patch)
		return std::nullopt;
	if (form.kind == FormKind::Patch)
		form.address = LibraryAddress(console, form.address);
	return form;
}

}  // namespace

PasteReader FormPasteReader(std::initializer_list<Console> consoles, FormFields fields)
{
	// The window calls the reader long after this function returns, when the initializer list's
	// array is gone, so the consoles are copied into a vector.
	return [consoles = std::vector<Console>(consoles), fields](std::string_view pasted,
			   BTextControl* into) {
		std::string cleaned = CleanedPaste(pasted);
		const FormKind meant = IsCodeField(fields, into) ? FormKind::Code : FormKind::Patch;
		for (Console console : consoles) {
			if (std::optional<PrintedForm> form = PastedForm(console, cleaned, meant))
				return Spread(*form, fields);
		}
		return PasteSpread{{}, std::move(cleaned)};
	};
}

std::string ResultLine(Console console, std::string_view letters, std::string_view address,
	std::string_view compare, std::string_view value)
{
	const std::string code = PrintedCode(console, letters);
	const std::string patch = PrintedPatch(console, address, compare, value);
	// Reading both texts back is the completeness test: a half-typed form or dashes do not read as
	// a code or patch, and the line stays empty.
	if (ReadPrintedForm(console, code).kind != FormKind::Code ||
		ReadPrintedForm(console, patch).kind != FormKind::Patch)
		return "";
	return code + " = " + patch;
}

void CopyLine(const std::string& line)
{
	if (line.empty()) {
		beep();
		return;
	}
	if (!be_clipboard->Lock())
		return;
	// Clearing, filling and committing happen under one lock; Commit is what hands the new text to
	// the system.
	be_clipboard->Clear();
	be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, line.data(),
		static_cast<ssize_t>(line.size()));
	be_clipboard->Commit();
	be_clipboard->Unlock();
}
