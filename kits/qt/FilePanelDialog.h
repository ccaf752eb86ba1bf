// SPDX-License-Identifier: MIT
// The Qt side of a file panel: Qt's own file dialog (the same on every desktop, so that keys and
// tests meet the same widgets), brought up to the panel's core on the GUI thread. It answers the
// panel's target by posting, which waits for no looper.
#ifndef KIT_FILE_PANEL_DIALOG_H
#define KIT_FILE_PANEL_DIALOG_H

#include <QFileDialog>

#include <memory>

#include "FilePanelCore.h"

namespace kit {

class FilePanelDialog : public QFileDialog {
public:
	explicit FilePanelDialog(std::shared_ptr<FilePanelCore> core);

	// Shows or hides the dialog as the core asks; the core's mutex is held.
	void Sync();

private:
	void Answer(int result);

	std::shared_ptr<FilePanelCore> fCore;
};

}  // namespace kit

#endif  // KIT_FILE_PANEL_DIALOG_H
