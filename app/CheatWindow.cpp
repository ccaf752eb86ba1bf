// SPDX-License-Identifier: MIT
#include "CheatWindow.h"

#include <AppDefs.h>
#include <Application.h>
#include <ColumnListView.h>
#include <ColumnTypes.h>
#include <Entry.h>
#include <FilePanel.h>
#include <Menu.h>
#include <MenuBar.h>
#include <MenuItem.h>
#include <Message.h>
#include <Path.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "AtomicFile.h"
#include "CheatList.h"
#include "CheatRows.h"
#include "ConverterForms.h"
#include "ConverterKeys.h"
#include "ConverterOpening.h"
#include "Question.h"

namespace {

// Edits one cheat file in a list whose row at an index shows the entry at the same index of fFile;
// methods that add or delete keep the two in step. Open reads the bytes and either parses them at
// once or leaves them in fUnread until a question about the format is answered. Commands, edits
// and answers arrive in MessageReceived, which hands most of them to a method. Questions do not
// block: the asking method returns, and what must outlast the wait is kept in members such as
// fSaveWaiting and fQuitWhenSaved. Changes go into the entry first, then ShowEntry redraws its row
// and SetModified updates the title and tells the application.
constexpr uint32 kEdited = 'cwed';
constexpr uint32 kEditEnded = 'cwee';
constexpr uint32 kSave = 'cwsv';
constexpr uint32 kCopy = 'cwcp';
constexpr uint32 kSelectAll = 'cwal';
constexpr uint32 kNewEntry = 'cwne';
constexpr uint32 kDelete = 'cwdl';
constexpr uint32 kToggle = 'cwtg';
constexpr uint32 kApplyHints = 'cwah';
// The answer codes come back from a Question with the index of the chosen button in "which", so
// the order of the buttons matters wherever one is asked.
constexpr uint32 kUnsavedAnswer = 'cwun';
constexpr uint32 kConsoleAnswer = 'cwcn';
constexpr uint32 kFormatAnswer = 'cwfm';
constexpr uint32 kLossAnswer = 'cwls';
constexpr uint32 kSaveAs = 'cwsa';
constexpr uint32 kSaveAsChosen = 'cwsc';
constexpr uint32 kOpenInConverter = 'cwoc';
// What a converter window posts when it closes, as to the launcher.
constexpr uint32 kConverterClosed = 'qsne';

// These numbers serve as column indexes, as field indexes within a row, and as the "field" of the
// edit messages, so all three must agree.
enum Field : int32 { kEnabled, kDescription, kCode, kPatch, kNote };

// In the order of the buttons in QuitRequested.
enum UnsavedAnswer : int32 { kAnswerSave, kAnswerDiscard, kAnswerCancel };

constexpr const char* kEnabledMark = "\u2713";

std::optional<std::string> ReadWholeFile(const std::string& path)
{
	// Binary mode keeps line endings and all other bytes as they are on disk, since the format
	// readers work on the exact bytes. An empty file gives an empty string, not a failure.
	std::ifstream file(path, std::ios::binary);
	if (!file)
		return std::nullopt;
	std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
	if (file.bad())
		return std::nullopt;
	return bytes;
}

// The console a libretro database folder names, as RetroArch keeps its cheats.
std::optional<Console> ConsoleOfFolder(const std::string& path)
{
	// Only the folder directly around the file counts: for "/cheats/Some System/game.cht" the name
	// looked up is "Some System".
	return ConsoleOfLibretroSystem(std::filesystem::path(path).parent_path().filename().string());
}

BStringField* TextField(BRow* row, Field field)
{
	// The cast is unchecked; it holds because NewEntryRow fills every column with a BStringField.
	return static_cast<BStringField*>(row->GetField(field));
}

// A row of the list, its texts still to show.
BRow* NewEntryRow()
{
	auto* row = new BRow;
	// Each column needs its field from the start, because ShowEntry and EditChanged write into the
	// fields without checking that they exist.
	for (const Field field : {kEnabled, kDescription, kCode, kPatch, kNote})
		row->SetField(new BStringField(""), field);
	return row;
}

std::string LeafOf(const std::string& path)
{
	return BPath(path.c_str()).Leaf();
}

// A format as the save panel offers it: "RetroArch .cht (*.cht)".
std::string NameFilterOf(const CheatFormatInfo& format)
{
	// For "RetroArch .cht" the last " ." is at 9, so the pattern is the text from 10 on, ".cht". A
	// title without one gives "(*)".
	const std::size_t extension = format.title.rfind(" .");
	const std::string_view pattern =
		extension == std::string_view::npos ? "" : format.title.substr(extension + 1);
	return std::string(format.title) + " (*" + std::string(pattern) + ")";
}

}  // namespace

CheatWindow* CheatWindow::Open(const std::string& path, std::string& why, int32 id)
{
	std::optional<std::string> bytes = ReadWholeFile(path);
	if (!bytes) {
		why = "cannot be read";
		return nullptr;
	}
	// A recognised file is parsed before any window exists, so a failure can go back to the caller
	// through why. An unrecognised one gets its window first, which then asks for the format and
	// reports failures itself.
	const CheatFormatInfo* format = RecognisedCheatFormat(*bytes);
	if (format == nullptr)
		return new CheatWindow(path, std::move(*bytes), id);
	std::optional<CheatFile> file = ReadAs(path, *bytes, *format, why);
	if (!file)
		return nullptr;
	return new CheatWindow(path, std::move(*file), *format, id);
}

std::optional<CheatFile> CheatWindow::ReadAs(const std::string& path, const std::string& bytes,
	const CheatFormatInfo& format, std::string& why)
{
	CheatFile file;
	// Set before reading, so the folder's console is what the reader starts from. The format is
	// filled in only once the read has succeeded.
	file.console = ConsoleOfFolder(path);
	if (!format.read(bytes, file, why))
		return std::nullopt;
	file.format = format.format;
	return file;
}

// The title can still use path because the base class is initialised before fPath moves the string
// away. In the body the order counts: AddList measures the menu bar, and ShowFile needs the list.
CheatWindow::CheatWindow(std::string path, CheatFile file, const CheatFormatInfo& format,
	int32 id) :
	BWindow(BRect(120, 120, 759, 519), LeafOf(path).c_str(), B_DOCUMENT_WINDOW, 0),
	fPath(std::move(path)),
	fFile(std::move(file)),
	fFormat(&format),
	fId(id)
{
	AddMenus();
	AddList();
	AddQuitKey(this);
	ShowFile();
}

// Here fFile has no entries and fFormat is null, which makes MessageReceived turn away saving and
// adding until FormatAnswered has filled both.
CheatWindow::CheatWindow(std::string path, std::string unread, int32 id) :
	BWindow(BRect(120, 120, 759, 519), LeafOf(path).c_str(), B_DOCUMENT_WINDOW, 0),
	fPath(std::move(path)),
	fFormat(nullptr),
	fUnread(std::move(unread)),
	fId(id)
{
	AddMenus();
	AddList();
	AddQuitKey(this);
	AskForTheFormat("");
}

CheatWindow::~CheatWindow() = default;

void CheatWindow::AddMenus()
{
	auto* bar = new BMenuBar(BRect(0, 0, Bounds().right, 0), "menubar");
	auto* file = new BMenu("File");
	auto* open = new BMenuItem("Open", new BMessage(kOpenFiles), 'O');
	// Opening files is the application's work; the items without a target of their own go to this
	// window.
	open->SetTarget(be_app);
	file->AddItem(open);
	file->AddItem(new BMenuItem("Save", new BMessage(kSave), 'S'));
	file->AddItem(new BMenuItem("Save As", new BMessage(kSaveAs), 'S', B_SHIFT_KEY));
	file->AddSeparatorItem();
	file->AddItem(new BMenuItem("Close", new BMessage(B_QUIT_REQUESTED), 'W'));
	bar->AddItem(file);
	auto* edit = new BMenu("Edit");
	edit->AddItem(new BMenuItem("Copy", new BMessage(kCopy), 'C'));
	edit->AddItem(new BMenuItem("Select All", new BMessage(kSelectAll), 'A'));
	edit->AddSeparatorItem();
	edit->AddItem(new BMenuItem("New Entry", new BMessage(kNewEntry), 'N'));
	edit->AddItem(new BMenuItem("Delete", new BMessage(kDelete)));
	edit->AddSeparatorItem();
	edit->AddItem(new BMenuItem("Apply Hints", new BMessage(kApplyHints)));
	edit->AddItem(new BMenuItem("Open in Converter", new BMessage(kOpenInConverter), 'E'));
	bar->AddItem(edit);
	AddChild(bar);
}

void CheatWindow::AddList()
{
	// The list begins just below the menu bar, which AddMenus must already have added.
	const float top = FindView("menubar")->Frame().bottom + 1;
	fList = new CheatList(BRect(0, top, Bounds().right, Bounds().bottom), kToggle, kDelete);
	struct Column {
		const char* title;
		float width;
		Field field;
		bool editable;
	};
	const Column columns[] = {
		{"", 24, kEnabled, false},
		{"Description", 200, kDescription, true},
		{"Code", 140, kCode, true},
		{"Patch", 140, kPatch, true},
		{"Note", 200, kNote, false},
	};
	for (const Column& each : columns) {
		auto* column = new BStringColumn(each.title, each.width, 16, 2000, 0);
		// The mark is changed by toggling and the note is worked out from the parts, so neither is
		// typed into.
		column->SetEditable(each.editable);
		fList->AddColumn(column, each.field);
	}
	fList->SetModificationMessage(new BMessage(kEdited));
	fList->SetEditEndedMessage(new BMessage(kEditEnded));
	// Sends the same message as the menu item, but with the row invoked.
	fList->SetInvocationMessage(new BMessage(kOpenInConverter));
	AddChild(fList);
}

// The entries in the list, with the focus on the first; then the console asked for if neither the
// file nor its folder tells it.
void CheatWindow::ShowFile()
{
	// All rows are added before any is filled, because ShowEntry looks its row up by index.
	for (std::size_t index = 0; index < fFile.entries.size(); index++)
		fList->AddRow(NewEntryRow());
	ShowEverything();
	// Keyboard first: the list has the focus, on the first entry.
	fList->MakeFocus();
	fList->SetFocusRow(0, true);
	// The entries are already listed by now; their patches and notes stay blank until the answer
	// comes.
	if (!fFile.console)
		AskForTheConsole();
}

// Asked when the content of the file does not show its format: read as the format chosen, or
// asked again with why that did not read; cancelled, the window closes.
void CheatWindow::AskForTheFormat(const std::string& why)
{
	// The buttons follow the order of CheatFormats, so an answer is an index into that table, and
	// "Cancel", added last, falls just past its end.
	std::vector<std::string> formats;
	for (const CheatFormatInfo& format : CheatFormats())
		formats.emplace_back(format.name);
	formats.emplace_back("Cancel");
	const std::string question =
		(why.empty() ? "" : why + ". ") + "Which format is " + LeafOf(fPath) + " in?";
	(new Question(Title(), question.c_str(), formats, BMessage(kFormatAnswer), this))->Show();
}

void CheatWindow::FormatAnswered(int32 which)
{
	const std::span<const CheatFormatInfo> formats = CheatFormats();
	if (which < 0 || static_cast<std::size_t>(which) >= formats.size()) {
		// Quit is called directly, without QuitRequested, since nothing has been read that could
		// need saving. It ends the window, so nothing may follow it.
		Quit();
		return;
	}
	const CheatFormatInfo& format = formats[static_cast<std::size_t>(which)];
	std::string why;
	std::optional<CheatFile> file = ReadAs(fPath, fUnread, format, why);
	// fUnread is left as it is on failure, so the next answer can try the same bytes in another
	// format.
	if (!file) {
		AskForTheFormat(std::string(format.name) + ": " + why);
		return;
	}
	fFile = std::move(*file);
	// A pointer into the table that CheatFormats spans, not a copy; the window does not own it.
	fFormat = &format;
	fUnread = std::string();
	ShowFile();
}

void CheatWindow::AskForTheConsole()
{
	// In the order of AllConsoles, which the handler of kConsoleAnswer indexes with the answer.
	std::vector<std::string> consoles;
	for (const Console console : AllConsoles())
		consoles.emplace_back(ConsoleTitle(console));
	(new Question(Title(), "Which console are these cheats for?", consoles,
		 BMessage(kConsoleAnswer), this))
		->Show();
}

void CheatWindow::ShowEntry(std::size_t index)
{
	// The row is rebuilt from the entry alone, so calling this after an edit also discards
	// whatever the live update had put there. The index must have both an entry and a row. Without
	// a console, patch and note are blank, as both depend on it.
	const CheatEntry& entry = fFile.entries[index];
	BRow* row = fList->RowAt(static_cast<int32>(index));
	TextField(row, kEnabled)->SetString(entry.enabled ? kEnabledMark : "");
	TextField(row, kDescription)->SetString(entry.description.c_str());
	TextField(row, kCode)->SetString(JoinParts(entry.parts).c_str());
	TextField(row, kPatch)
		->SetString(fFile.console ? PatchesOf(*fFile.console, entry.parts).c_str() : "");
	TextField(row, kNote)
		->SetString(fFile.console ? NoteOf(*fFile.console, entry.parts).c_str() : "");
	fList->UpdateRow(row);
}

// Needed whenever the console or the whole file changes, since the patch and note of every entry
// may then differ.
void CheatWindow::ShowEverything()
{
	for (std::size_t index = 0; index < fFile.entries.size(); index++)
		ShowEntry(index);
}

// As the user types a code, the patch and the note follow; as the user types a patch, the code.
void CheatWindow::EditChanged(int32 row, int32 field)
{
	// Only the texts of the row change here. The entry itself waits for EditEnded, so a cancelled
	// edit can be undone by showing the entry again.
	BRow* shown = fList->RowAt(row);
	if (shown == nullptr || !fFile.console)
		return;
	const std::vector<std::string> parts = SplitParts(fList->EditText());
	// The column being typed into is not written, only those that follow from it. While a patch is
	// typed, the note keeps its old text until the edit ends.
	if (field == kCode) {
		TextField(shown, kPatch)->SetString(PatchesOf(*fFile.console, parts).c_str());
		TextField(shown, kNote)->SetString(NoteOf(*fFile.console, parts).c_str());
	} else if (field == kPatch) {
		TextField(shown, kCode)->SetString(CodesOfPatches(*fFile.console, parts).c_str());
	} else {
		return;
	}
	fList->UpdateRow(shown);
}

void CheatWindow::EditEnded(int32 row, int32 field, bool accepted, const char* text)
{
	if (row < 0 || static_cast<std::size_t>(row) >= fFile.entries.size())
		return;
	CheatEntry& entry = fFile.entries[static_cast<std::size_t>(row)];
	if (accepted) {
		// The edit is made on a copy so that it can be compared with the entry. A patch is turned
		// into codes and split again, because an entry stores parts; a patch that no code can make
		// is stored as written.
		CheatEntry edited = entry;
		if (field == kDescription)
			edited.description = text;
		else if (field == kCode)
			edited.parts = SplitParts(text);
		else if (field == kPatch && fFile.console)
			edited.parts = SplitParts(CodesOfPatches(*fFile.console, SplitParts(text)));
		// An edit that changes nothing leaves the entry alone, so its bytes can be kept on saving.
		// Parts {"A", "B"} retyped as "A + B" split to the same two parts and do not count as a
		// change.
		if (edited.description != entry.description || edited.parts != entry.parts) {
			entry = std::move(edited);
			entry.Edited();
			SetModified(true);
		}
	}
	// Also reached when the edit was cancelled, which puts the stored texts back over the live
	// ones.
	ShowEntry(static_cast<std::size_t>(row));
}

void CheatWindow::CopySelected()
{
	// A copied line includes the patch, which cannot be worked out without a console.
	if (!fFile.console)
		return;
	std::string lines;
	// CurrentSelection without an argument gives the first selected row, and with a row the next
	// one after it, until null.
	for (BRow* row = fList->CurrentSelection(); row != nullptr;
		 row = fList->CurrentSelection(row)) {
		const auto index = static_cast<std::size_t>(fList->IndexOf(row));
		lines += CopiedLine(*fFile.console, fFile.entries[index]) + "\n";
	}
	CopyLine(lines);
}

void CheatWindow::AddEntry()
{
	CheatEntry entry;
	entry.enabled = true;
	// The entry and its row both go to the end, so they share an index. The entry must be there
	// first, as ShowEntry reads it.
	fFile.entries.push_back(std::move(entry));
	BRow* row = NewEntryRow();
	fList->AddRow(row);
	ShowEntry(fFile.entries.size() - 1);
	fList->SetFocusRow(row, true);
	fList->StartEditing(row, kCode);
	// The entry stays even if the edit just started is cancelled, so the file counts as changed
	// already.
	SetModified(true);
}

void CheatWindow::ToggleSelected()
{
	for (BRow* row = fList->CurrentSelection(); row != nullptr;
		 row = fList->CurrentSelection(row)) {
		const auto index = static_cast<std::size_t>(fList->IndexOf(row));
		CheatEntry& entry = fFile.entries[index];
		// Each entry flips its own state, so a mixed selection stays mixed.
		entry.enabled = !entry.enabled;
		entry.Edited();
		ShowEntry(index);
		SetModified(true);
	}
}

// Each part of the selected entries whose note says what it likely means becomes that.
void CheatWindow::ApplyHints()
{
	if (!fFile.console)
		return;
	for (BRow* row = fList->CurrentSelection(); row != nullptr;
		 row = fList->CurrentSelection(row)) {
		const auto index = static_cast<std::size_t>(fList->IndexOf(row));
		CheatEntry& entry = fFile.entries[index];
		bool mended = false;
		// A part without a hint is left alone, and an entry where no part had one is not marked as
		// edited.
		for (std::string& part : entry.parts) {
			if (std::optional<std::string> hint = HintOf(*fFile.console, part)) {
				part = std::move(*hint);
				mended = true;
			}
		}
		if (!mended)
			continue;
		entry.Edited();
		ShowEntry(index);
		SetModified(true);
	}
}

// The entry of the row double-clicked, or else the first one selected, in its console's converter
// window, which this window makes way for: hidden, it cannot close before the converter window,
// which shows it again as it closes.
void CheatWindow::OpenInConverter(int32 row)
{
	// The menu item sends no row, so row is still -1 and the selection decides; a double click
	// brings its own.
	if (row < 0)
		row = fList->IndexOf(fList->CurrentSelection());
	// While a converter window is open fConverter is set, which keeps a second one from being
	// opened for this window.
	if (!fFile.console || fConverter != nullptr || row < 0 ||
		static_cast<std::size_t>(row) >= fFile.entries.size())
		return;
	const std::vector<std::string>& parts = fFile.entries[static_cast<std::size_t>(row)].parts;
	fConverter = NewConverterWith(*fFile.console, parts.empty() ? "" : parts.front(), this,
		kConverterClosed);
	// Shown before this window hides, so one of the two is on screen throughout.
	fConverter->Show();
	Hide();
}

void CheatWindow::DeleteSelected()
{
	// The rows are gathered first, because removing one while walking the selection would disturb
	// the walk.
	std::vector<BRow*> selected;
	for (BRow* row = fList->CurrentSelection(); row != nullptr; row = fList->CurrentSelection(row))
		selected.push_back(row);
	for (auto row = selected.rbegin(); row != selected.rend(); ++row) {
		// The entry goes before its row, since IndexOf can find the row only while it is in the
		// list. The row is deleted by hand because RemoveRow only detaches it.
		fFile.entries.erase(fFile.entries.begin() + fList->IndexOf(*row));
		fList->RemoveRow(*row);
		delete *row;
	}
	if (!selected.empty())
		SetModified(true);
}

void CheatWindow::AskWhereToSave()
{
	// The panel is made once and reused. Its filters follow the order of CheatFormats, so the
	// "filter" of the answer is an index into that table.
	if (fSavePanel == nullptr) {
		BMessage chosen(kSaveAsChosen);
		fSavePanel = std::make_unique<BFilePanel>(B_SAVE_PANEL, this, nullptr, 0, false, &chosen);
		std::vector<std::string> filters;
		for (const CheatFormatInfo& format : CheatFormats())
			filters.push_back(NameFilterOf(format));
		fSavePanel->SetNameFilters(std::move(filters));
	}
	// Set on each use, because a save under another name changes fPath.
	fSavePanel->SetPanelDirectory(std::filesystem::path(fPath).parent_path().string().c_str());
	fSavePanel->SetSaveText(LeafOf(fPath).c_str());
	fSavePanel->Show();
}

void CheatWindow::SaveAsChosen(BMessage* answer)
{
	entry_ref folder;
	const char* name = nullptr;
	int32 filter = -1;
	if (answer->FindRef("directory", &folder) != B_OK || answer->FindString("name", &name) != B_OK)
		return;
	answer->FindInt32("filter", &filter);
	const std::span<const CheatFormatInfo> formats = CheatFormats();
	// The format follows the chosen filter, not the extension typed. With no filter in the answer,
	// filter stays -1 and the current format is used.
	const CheatFormatInfo* format = filter >= 0 && static_cast<std::size_t>(filter) < formats.size()
		? &formats[static_cast<std::size_t>(filter)]
		: fFormat;
	Save({BPath(folder.path.c_str(), name).Path(), format});
}

// Written atomically; in the file's own format, entries left alone keep their bytes. What the
// format cannot hold is said first, and the file is written only if the user still wants it. The
// window then shows the file saved.
bool CheatWindow::Save(const SaveTarget& target, bool despiteLosses)
{
	std::string bytes;
	std::vector<CheatLoss> losses;
	// The whole file is built in memory first, so the losses are known before anything on disk is
	// touched.
	target.format->write(fFile, bytes, losses);
	if (!losses.empty() && !despiteLosses) {
		// The target is kept for the answer, which arrives as kLossAnswer and calls Save again
		// with despiteLosses. Three losses starting at entry 0 read "Entry 1: ... (and 2 more)".
		fSaveWaiting = target;
		const CheatLoss& first = losses.front();
		const std::string said = "Entry " + std::to_string(first.entry + 1) + ": " + first.message +
			(losses.size() > 1 ? " (and " + std::to_string(losses.size() - 1) + " more)" : "");
		(new Question(Title(), said.c_str(), {"Save Anyway", "Cancel"}, BMessage(kLossAnswer),
			 this))
			->Show();
		return false;
	}
	const std::string failed = rom::WriteFileAtomically(target.path,
		std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
		rom::Overwrite::Replace);
	// After a failed write the path, format and unsaved mark are unchanged, so the user can try
	// again.
	if (!failed.empty()) {
		Tell("Cannot save " + target.path + ": " + failed);
		return false;
	}
	// Must precede SetModified, which takes the name in the title from fPath.
	fPath = target.path;
	fFormat = target.format;
	// The entries now hold the bytes just written, so the next save keeps them too.
	CheatFile saved;
	// The known console is given to the reader and put back below if none is set after reading, so
	// saving in a format that does not record it does not bring the question up again.
	saved.console = fFile.console;
	std::string error;
	// If the bytes do not read back, the entries in memory simply stay; the file has been written
	// either way.
	if (fFormat->read(bytes, saved, error)) {
		saved.format = fFormat->format;
		saved.console = saved.console ? saved.console : fFile.console;
		fFile = std::move(saved);
		ShowEverything();
	}
	SetModified(false);
	return true;
}

void CheatWindow::SetModified(bool modified)
{
	// Compared before fModified is overwritten. The title is set even without a change, as the
	// name may be new, but the application hears only of changes, and only from a window with an
	// id.
	const bool changed = modified != fModified;
	fModified = modified;
	SetTitle(((modified ? "*" : "") + LeafOf(fPath)).c_str());
	if (!changed || fId < 0)
		return;
	BMessage unsaved(kUnsavedChanged);
	unsaved.AddInt32("id", fId);
	unsaved.AddBool("unsaved", modified);
	unsaved.AddString("name", LeafOf(fPath).c_str());
	be_app->PostMessage(&unsaved);
}

void CheatWindow::Quit()
{
	// Posted here and not in QuitRequested, so that the answers that call Quit directly are
	// reported too. It has to come before the base call, which ends the window.
	if (fId >= 0) {
		BMessage closed(kClosed);
		closed.AddInt32("id", fId);
		be_app->PostMessage(&closed);
	}
	BWindow::Quit();
}

// The message of this question has no code of its own, so pressing "OK" matches no case in
// MessageReceived and needs no handling.
void CheatWindow::Tell(const std::string& text)
{
	(new Question(Title(), text.c_str(), {"OK"}, BMessage(), this))->Show();
}

bool CheatWindow::QuitRequested()
{
	// Its converter window is to show it again when it closes.
	if (fConverter != nullptr)
		return false;
	if (!fModified)
		return true;
	const std::string question = "Save the changes to " + LeafOf(fPath) + "?";
	(new Question(Title(), question.c_str(), {"Save", "Don't Save", "Cancel"},
		 BMessage(kUnsavedAnswer), this))
		->Show();
	// The answer is not known yet, so closing is refused for now; the handler of kUnsavedAnswer
	// calls Quit later if the user agrees.
	return false;
}

void CheatWindow::MessageReceived(BMessage* message)
{
	// A field missing from the message leaves -1, which the range checks of the handlers turn
	// away.
	int32 row = -1, field = -1, which = -1;
	message->FindInt32("row", &row);
	message->FindInt32("field", &field);
	message->FindInt32("which", &which);
	// Until its format is known, the window has nothing to save or add to.
	if (fFormat == nullptr &&
		(message->what == kSave || message->what == kSaveAs || message->what == kNewEntry)) {
		AskForTheFormat("");
		return;
	}
	switch (message->what) {
		case kEdited:
			EditChanged(row, field);
			break;
		case kEditEnded: {
			bool accepted = false;
			const char* text = "";
			message->FindBool("accepted", &accepted);
			message->FindString("text", &text);
			EditEnded(row, field, accepted, text);
			break;
		}
		case kSave:
			// A save asked for by itself must not close the window, even if an earlier attempt to
			// close had set this and the save now stops to ask about losses.
			fQuitWhenSaved = false;
			Save({fPath, fFormat});
			break;
		case kSaveAs:
			fQuitWhenSaved = false;
			AskWhereToSave();
			break;
		case kSaveAsChosen:
			SaveAsChosen(message);
			break;
		case kCopy:
			CopySelected();
			break;
		case kSelectAll:
			fList->SelectAll();
			break;
		case kNewEntry:
			AddEntry();
			break;
		case kDelete:
			DeleteSelected();
			break;
		case kToggle:
			ToggleSelected();
			break;
		case kApplyHints:
			ApplyHints();
			break;
		case kOpenInConverter:
			OpenInConverter(row);
			break;
		case kConverterClosed:
			// The converter window has shown this window again.
			fConverter = nullptr;
			break;
		case kFormatAnswer:
			FormatAnswered(which);
			break;
		case kConsoleAnswer:
			if (which >= 0 && static_cast<std::size_t>(which) < AllConsoles().size()) {
				fFile.console = AllConsoles()[static_cast<std::size_t>(which)];
				// Patches and notes could not be shown before the console was known.
				ShowEverything();
			}
			break;
		case kUnsavedAnswer:
			// Set before saving, because Save returns false when it has to ask about losses; the
			// handler of kLossAnswer then uses this to finish closing.
			fQuitWhenSaved = which == kAnswerSave;
			if ((which == kAnswerSave && Save({fPath, fFormat})) || which == kAnswerDiscard)
				Quit();
			break;
		case kSaveBeforeQuit:
			// The window does not close here. A successful save ends in SetModified(false), which
			// is how the application learns that the changes are stored.
			Save({fPath, fFormat});
			break;
		case kDiscardBeforeQuit:
			// The entries keep their changes; only the unsaved mark goes, which also lets
			// QuitRequested agree without asking.
			SetModified(false);
			break;
		case kLossAnswer: {
			// "Save Anyway", or "Cancel", which keeps the window open with its changes.
			const std::optional<SaveTarget> waiting = std::exchange(fSaveWaiting, std::nullopt);
			// The waiting target was taken out above, so one answer can start at most one save.
			// The window closes only if the save succeeds and was part of closing.
			if (which == 0 && waiting && Save(*waiting, true) && fQuitWhenSaved)
				Quit();
			// Cleared after either answer, so a cancelled close does not carry over to a later
			// save.
			fQuitWhenSaved = false;
			break;
		}
		default:
			BWindow::MessageReceived(message);
			break;
	}
}
