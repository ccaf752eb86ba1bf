// SPDX-License-Identifier: MIT
// Input meets a window only at rest: when no message posted to it is waiting or running, no sync
// of its mirror is queued, and every focus request has reached Qt. Until then the window's input
// events (keys and the window's shortcuts, input method, mouse buttons, double clicks and the
// wheel, and mouse moves behind them) wait here in order; at rest they are replayed in order,
// through the window as the window system hands them on, so keys go to the widget focused at
// replay time and mouse events to the widget under them. Replaying stops as soon as an event makes
// the window busy again. A safety valve replays whatever waits after kValve, so a window that never
// rests cannot freeze input. Input waiting counts as activity: Settle() waits for it too. A key held
// down since before the window had the keyboard repeats into it without effect (KeysPressedHere).
// GUI thread only.
#ifndef KIT_INPUT_GATE_H
#define KIT_INPUT_GATE_H

#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

#include "KeysPressedHere.h"
#include "WindowCore.h"

namespace kit {

class InputGate : public QObject {
public:
	static constexpr std::chrono::milliseconds kValve{250};

	// focusApplied says whether every focus request has reached Qt; it is asked with the window
	// locked.
	InputGate(WindowCore& core, QWidget& window, std::function<bool()> focusApplied);
	~InputGate() override;

	// Watches the window's keys, mouse and wheel (once Qt has made the window), the input method
	// events of one of its widgets, and one of its shortcuts (a QShortcut or a menu's QAction).
	void WatchWindow();
	void WatchWidget(QWidget& widget);
	void WatchShortcut(QObject& shortcut);

	// Replays what waits, as far as the window's rest allows; later, from the GUI thread's queue.
	void ReplayLater();
	void Replay();

protected:
	bool eventFilter(QObject* watched, QEvent* event) override;

private:
	// An event held, and where it goes when it is replayed: null for the window or its focused
	// widget, as Qt would pick.
	struct Waiting {
		QPointer<QObject> target;
		std::unique_ptr<QEvent> event;
	};

	bool WatchedWhereItArrives(const QObject* watched, QEvent::Type type) const;
	bool AtRest();
	void Hold(QObject* watched, const QEvent& event);
	// Replays what waits in order, while the window is at rest or regardless.
	void Release(bool evenIfBusy);
	void Deliver(const Waiting& waiting);
	void Empty();

	WindowCore& fCore;
	QWidget& fWindow;
	std::function<bool()> fFocusApplied;
	QPointer<QWindow> fHandle;
	KeysPressedHere fKeys;
	std::deque<Waiting> fHeld;
	QTimer fValve;
	bool fHolding = false;  // since the first event held, until none waits
	bool fReplaying = false;
	bool fReplayQueued = false;
};

}  // namespace kit

#endif  // KIT_INPUT_GATE_H
