// SPDX-License-Identifier: MIT
// A file panel: the desktop's dialog for choosing files to open or a name to save under. Show()
// may be called from any thread and returns at once; the panel then tells its target what the
// user chose by a message:
// - an open panel: its message (B_REFS_RECEIVED unless set) with one "refs" item a file chosen;
// - a save panel: its message (B_SAVE_REQUESTED unless set) with the "directory" ref and the
//   "name" string of the file to write;
// - closed without a choice: B_CANCEL, with "old_what" the code of the message it would have sent.
// When the panel offers name filters, its answer also has the "filter" the user chose, by index.
// The panel hides itself once it has answered, and can be shown again. Its settings take effect
// when it is next shown.
#ifndef FILE_PANEL_H
#define FILE_PANEL_H

#include <SupportDefs.h>

#include <memory>
#include <string>
#include <vector>

class BLooper;
class BMessage;
struct entry_ref;

namespace kit {
struct FilePanelCore;
}

enum file_panel_mode {
	B_OPEN_PANEL,
	B_SAVE_PANEL,
};

// What an open panel lets the user choose.
enum : uint32 {
	B_FILE_NODE = 0x01,
	B_DIRECTORY_NODE = 0x02,
};

class BFilePanel {
public:
	// target: the looper its messages go to (the application when null). directory: where it
	// opens (the current folder when null). nodeFlavors: B_FILE_NODE or B_DIRECTORY_NODE (0 is
	// files). message: the message it sends, copied.
	BFilePanel(file_panel_mode mode = B_OPEN_PANEL, BLooper* target = nullptr,
		const entry_ref* directory = nullptr, uint32 nodeFlavors = 0,
		bool allowMultipleSelection = true, BMessage* message = nullptr);
	virtual ~BFilePanel();
	BFilePanel(const BFilePanel&) = delete;
	BFilePanel& operator=(const BFilePanel&) = delete;

	void Show();
	void Hide();
	bool IsShowing() const;

	file_panel_mode PanelMode() const;
	void SetTarget(BLooper* target);
	void SetMessage(BMessage* message);  // copied
	void SetPanelDirectory(const entry_ref* directory);
	void SetPanelDirectory(const char* directory);
	// The name a save panel offers.
	void SetSaveText(const char* text);
	// Name filters the user picks from, each as the desktop shows them: "Cheat files (*.cht)".
	void SetNameFilters(std::vector<std::string> filters);

private:
	std::shared_ptr<kit::FilePanelCore> fCore;
};

#endif  // FILE_PANEL_H
