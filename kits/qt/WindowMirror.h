// SPDX-License-Identifier: MIT
// The mirror of a window: its top-level widget and the widgets of its views, brought up to the
// window's core on the GUI thread with the window locked. Created by the first update of a
// window's core and torn down by the first update after the window is freed.
#ifndef KIT_WINDOW_MIRROR_H
#define KIT_WINDOW_MIRROR_H

#include <QWidget>

#include <memory>
#include <vector>

#include "InputGate.h"
#include "ViewCore.h"
#include "WindowCore.h"

class BView;

namespace kit {

// Turns the window system's requests into kit input: the close box asks to quit, a move or
// resize by the window system becomes the window's frame, and files dropped anywhere on the
// window that no view takes itself reach the window.
class WindowWidget : public QWidget {
public:
	explicit WindowWidget(std::shared_ptr<WindowCore> core);

protected:
	void closeEvent(QCloseEvent* event) override;
	void moveEvent(QMoveEvent* event) override;
	void resizeEvent(QResizeEvent* event) override;
	void dragEnterEvent(QDragEnterEvent* event) override;
	void dropEvent(QDropEvent* event) override;

private:
	void ReportFrame(const QEvent& event);

	std::shared_ptr<WindowCore> fCore;
};

class WindowMirror {
public:
	explicit WindowMirror(std::shared_ptr<WindowCore> core);
	~WindowMirror();
	WindowMirror(const WindowMirror&) = delete;
	WindowMirror& operator=(const WindowMirror&) = delete;

	void Sync();
	void BringToFront();
	QWidget& Widget() { return *fWidget; }
	InputGate& Gate() { return fGate; }

private:
	// Window locked.
	bool FocusApplied() const { return fFocusRequestsApplied == fCore->focusRequests; }
	void SyncViews(QWidget& parent, const std::vector<BView*>& views);
	void DropWidgetsOfGoneViews();
	void SyncFocus();
	void SyncShortcuts();

	std::shared_ptr<WindowCore> fCore;
	WindowWidget* fWidget;
	std::vector<std::shared_ptr<ViewCore>> fViews;  // the views that have a widget
	uint64 fFocusRequestsApplied = UINT64_MAX;
	std::size_t fShortcutsMade = 0;  // shortcuts are only ever added
	InputGate fGate;
};

}  // namespace kit

#endif  // KIT_WINDOW_MIRROR_H
