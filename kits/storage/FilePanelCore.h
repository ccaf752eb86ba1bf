// SPDX-License-Identifier: MIT
// The state of a file panel shared with its dialog on the GUI thread. Its mutex is held only to
// read or write these members, never while waiting for anything: so any thread may show a panel,
// and the one lock rule of the kits stays as it is.
#ifndef KIT_FILE_PANEL_CORE_H
#define KIT_FILE_PANEL_CORE_H

#include <FilePanel.h>
#include <Message.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kit {

class FilePanelDialog;
class LooperCore;

struct FilePanelCore {
	std::mutex mutex;
	file_panel_mode mode = B_OPEN_PANEL;
	std::weak_ptr<LooperCore> target;
	BMessage message;
	std::string directory;
	std::string saveText;
	std::vector<std::string> nameFilters;
	uint32 nodeFlavors = B_FILE_NODE;
	bool multipleSelection = true;
	bool showing = false;  // what the panel is asked to be
	bool alive = true;     // false once the BFilePanel is freed
	FilePanelDialog* dialog = nullptr;  // GUI thread only
};

namespace platform {

// Brings the panel's dialog up to its core, creating, showing, hiding or freeing it. Queued for
// the GUI thread; from any thread.
void SyncFilePanelLater(std::shared_ptr<FilePanelCore> panel);

}  // namespace platform
}  // namespace kit

#endif  // KIT_FILE_PANEL_CORE_H
