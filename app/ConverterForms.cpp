#include "ConverterForms.h"

#include <Clipboard.h>
#include <Message.h>

#include <array>
#include <vector>

#include "TextScan.h"

namespace {

// The dashes other than '-' that text copied from a page may hold, in UTF-8: hyphen, non-breaking
// hyphen, figure dash, en dash, em dash, horizontal bar, minus sign, small and full-width
// hyphen-minus.
constexpr std::array<std::string_view, 10> kUnicodeDashes = {"\u2010", "\u2011", "\u2012", "\u2013",
	"\u2014", "\u2015", "\u2212", "\uFE58", "\uFE63", "\uFF0D"};

std::size_t DashAt(std::string_view text, std::size_t at)
{
	for (std::string_view dash : kUnicodeDashes) {
		if (text.substr(at, dash.size()) == dash)
			return dash.size();
	}
	return 0;
}

PasteSpread Spread(const PrintedForm& form, const FormFields& fields)
{
	PasteSpread spread;
	if (form.kind == FormKind::Code) {
		std::string_view letters = form.letters;
		for (const auto& [field, count] : fields.codeGroups) {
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

}  // namespace

std::string CleanedPaste(std::string_view pasted)
{
	const std::string_view text = Trimmed(pasted);
	std::string cleaned;
	cleaned.reserve(text.size());
	for (std::size_t i = 0; i < text.size();) {
		if (const std::size_t dash = DashAt(text, i)) {
			cleaned += '-';
			i += dash;
			continue;
		}
		cleaned += UpperCase(text[i++]);
	}
	return cleaned;
}

std::optional<PrintedForm> PastedForm(Console console, std::string_view cleaned)
{
	const std::string_view first = Trimmed(cleaned.substr(0, cleaned.find('+')));
	PrintedForm form = ReadPrintedForm(console, first);
	if (form.kind != FormKind::Code && form.kind != FormKind::Patch)
		return std::nullopt;
	// The fields hold the address as the library takes it.
	if (form.kind == FormKind::Patch)
		form.address = LibraryAddress(console, form.address);
	return form;
}

PasteReader FormPasteReader(std::initializer_list<Console> consoles, FormFields fields)
{
	return [consoles = std::vector<Console>(consoles), fields](std::string_view pasted) {
		std::string cleaned = CleanedPaste(pasted);
		for (Console console : consoles) {
			if (std::optional<PrintedForm> form = PastedForm(console, cleaned))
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
	if (ReadPrintedForm(console, code).kind != FormKind::Code ||
		ReadPrintedForm(console, patch).kind != FormKind::Patch)
		return "";
	return code + " = " + patch;
}

void CopyLine(const std::string& line)
{
	if (line.empty() || !be_clipboard->Lock())
		return;
	be_clipboard->Clear();
	be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, line.data(),
		static_cast<ssize_t>(line.size()));
	be_clipboard->Commit();
	be_clipboard->Unlock();
}
