// SPDX-License-Identifier: MIT
#ifndef CHEAT_WINDOW_H
#define CHEAT_WINDOW_H

#include <Window.h>

#include <memory>
#include <optional>
#include <string>

#include "CheatFile.h"
#include "CheatFormats.h"

class BColumnListView;
class BFilePanel;
class BRow;

// The window of one cheat file: its entries in a list (enabled, description, code, patch, note),
// edited in place with the patch or the code following live as in the converter windows, copied,
// and saved in the file's own format, where every entry left alone keeps its bytes, or as another
// format, after saying what that format cannot hold. Its title is the file's name, marked while
// there are unsaved changes, and closing it then asks first. Ctrl+E or a double click opens an
// entry's first part in its console's converter window.
class CheatWindow : public BWindow {
public:
	// What a window with an id tells the application: whether it has unsaved changes ("id",
	// "unsaved" and the file's "name"), and that it closed ("id").
	static constexpr uint32 kUnsavedChanged = 'cwuc';
	static constexpr uint32 kClosed = 'cwcl';
	// What the application asks of a window when it quits: to save its changes, or to let them go.
	static constexpr uint32 kSaveBeforeQuit = 'cwsq';
	static constexpr uint32 kDiscardBeforeQuit = 'cwdq';

	// The window of the file at path, hidden; null, with why set, when it cannot be read as a
	// cheat file. A file whose content does not show its format is read as the format the window
	// asks for. With an id, the window tells the application of its unsaved changes.
	static CheatWindow* Open(const std::string& path, std::string& why, int32 id = -1);

	void MessageReceived(BMessage* message) override;
	bool QuitRequested() override;
	void Quit() override;

private:
	CheatWindow(std::string path, CheatFile file, const CheatFormatInfo& format, int32 id);
	// The window of a file still to be read, in the format it asks for.
	CheatWindow(std::string path, std::string unread, int32 id);
	~CheatWindow() override;

	// Where a save goes, and in which format.
	struct SaveTarget {
		std::string path;
		const CheatFormatInfo* format;
	};

	static std::optional<CheatFile> ReadAs(const std::string& path, const std::string& bytes,
		const CheatFormatInfo& format, std::string& why);

	void AddMenus();
	void AddList();
	void ShowFile();
	void AskForTheFormat(const std::string& why);
	void FormatAnswered(int32 which);
	void AskForTheConsole();
	void ShowEntry(std::size_t index);
	void ShowEverything();
	void EditChanged(int32 row, int32 field);
	void EditEnded(int32 row, int32 field, bool accepted, const char* text);
	void CopySelected();
	void AddEntry();
	void ToggleSelected();
	void ApplyHints();
	void OpenInConverter(int32 row);
	void DeleteSelected();
	void AskWhereToSave();
	void SaveAsChosen(BMessage* answer);
	bool Save(const SaveTarget& target, bool despiteLosses = false);
	void SetModified(bool modified);
	void Tell(const std::string& text);

	std::string fPath;
	CheatFile fFile;
	// Null, with the file's bytes unread, until the user says which format they are.
	const CheatFormatInfo* fFormat;
	std::string fUnread;
	BColumnListView* fList = nullptr;
	// The converter window opened on an entry, which hides this window until it closes, as the
	// launcher is hidden while its converter window is open.
	BWindow* fConverter = nullptr;
	std::unique_ptr<BFilePanel> fSavePanel;
	// A save waiting for the user to accept what its format cannot hold.
	std::optional<SaveTarget> fSaveWaiting;
	bool fModified = false;
	bool fQuitWhenSaved = false;
	const int32 fId;
};

#endif
