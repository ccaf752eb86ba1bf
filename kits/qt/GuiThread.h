// SPDX-License-Identifier: MIT
// The GUI thread's side of the kits: one custom event type, registered once, carrying work that
// other threads queue for the GUI thread, and the one object on the GUI thread that runs it.
#ifndef KIT_GUI_THREAD_H
#define KIT_GUI_THREAD_H

#include <QEvent>
#include <QObject>

#include <functional>

#include "LooperCore.h"

namespace kit {

class GuiThread : public QObject {
public:
	// Created and destroyed by the session, on the GUI thread.
	static void Start();
	static void Stop();
	// Runs work that is already queued; GUI thread only.
	static void RunQueued();
	static bool IsCurrent();

protected:
	bool event(QEvent* event) override;
};

// Holds a window's lock on the GUI thread. The GUI thread may wait for a window; a window never
// waits for the GUI thread, so this cannot deadlock.
class GuiThreadHold {
public:
	explicit GuiThreadHold(LooperCore& window);
	~GuiThreadHold() { fLock.Unlock(); }
	GuiThreadHold(const GuiThreadHold&) = delete;
	GuiThreadHold& operator=(const GuiThreadHold&) = delete;

private:
	LooperLock& fLock;
};

// Marks the mirrors being brought up to their cores: what the widgets report meanwhile is their
// own echo, not user input.
class MirrorUpdate {
public:
	MirrorUpdate() { sDepth++; }
	~MirrorUpdate() { sDepth--; }
	MirrorUpdate(const MirrorUpdate&) = delete;
	MirrorUpdate& operator=(const MirrorUpdate&) = delete;

	static bool Active() { return sDepth > 0; }

private:
	static inline int sDepth = 0;  // GUI thread only
};

}  // namespace kit

#endif  // KIT_GUI_THREAD_H
