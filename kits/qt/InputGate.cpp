// SPDX-License-Identifier: MIT
#include "InputGate.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>

#include <utility>

#include "Activity.h"
#include "GuiThread.h"

namespace kit {
namespace {

// The events that wait for a rest, and those that wait only behind them.
bool WaitsForRest(QEvent::Type type)
{
	switch (type) {
		case QEvent::KeyPress:
		case QEvent::KeyRelease:
		case QEvent::InputMethod:
		case QEvent::MouseButtonPress:
		case QEvent::MouseButtonRelease:
		case QEvent::MouseButtonDblClick:
		case QEvent::Wheel:
		case QEvent::Shortcut:
			return true;
		default:
			return false;
	}
}

bool KeepsOrderBehindWaiting(QEvent::Type type)
{
	return type == QEvent::MouseMove;
}

}  // namespace

InputGate::InputGate(WindowCore& core, QWidget& window, std::function<bool()> focusApplied) :
	fCore(core),
	fWindow(window),
	fFocusApplied(std::move(focusApplied))
{
	fValve.setSingleShot(true);
	fValve.setInterval(kValve);
	connect(&fValve, &QTimer::timeout, this, [this] { Release(true); });
}

InputGate::~InputGate()
{
	Empty();
}

void InputGate::WatchWindow()
{
	QWindow* handle = fWindow.windowHandle();
	if (handle == nullptr || handle == fHandle)
		return;
	fHandle = handle;
	handle->installEventFilter(this);
}

void InputGate::WatchWidget(QWidget& widget)
{
	widget.installEventFilter(this);
}

void InputGate::WatchShortcut(QObject& shortcut)
{
	shortcut.installEventFilter(this);
}

// Keys, mouse and wheel are watched where the window system hands them to the window, before Qt
// picks the widget; an input method event goes to the focused widget straight away, and a key
// that is one of the window's shortcuts to the shortcut.
bool InputGate::WatchedWhereItArrives(const QObject* watched, QEvent::Type type) const
{
	if (watched == fHandle)
		return type != QEvent::InputMethod && type != QEvent::Shortcut;
	if (type == QEvent::Shortcut)
		return qobject_cast<const QShortcut*>(watched) != nullptr ||
			qobject_cast<const QAction*>(watched) != nullptr;
	return type == QEvent::InputMethod;
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
	const QEvent::Type type = event->type();
	if (fReplaying || !WatchedWhereItArrives(watched, type))
		return false;
	if (fKeys.Drops(*event))
		return true;
	if (!WaitsForRest(type) && !(KeepsOrderBehindWaiting(type) && !fHeld.empty()))
		return false;
	if (fHeld.empty() && AtRest())
		return false;
	Hold(watched, *event);
	return true;
}

bool InputGate::AtRest()
{
	const auto busy = [this] { return fCore.queue.HasUnfinished() || fCore.syncQueued; };
	// A busy window shows without its lock: input does not wait for a handler to end.
	if (busy())
		return false;
	GuiThreadHold hold(fCore);
	return !busy() && fFocusApplied();
}

void InputGate::Hold(QObject* watched, const QEvent& event)
{
	QObject* target = event.type() == QEvent::Shortcut ? watched : nullptr;
	fHeld.push_back({target, std::unique_ptr<QEvent>(event.clone())});
	if (fHolding)
		return;
	fHolding = true;
	Activity::Begin();
	fValve.start();
	// The window's loop asks for a replay when it finishes its last message, if it sees input
	// waiting; it may have finished just before it could.
	fCore.inputHeld = true;
	if (AtRest())
		ReplayLater();
}

void InputGate::ReplayLater()
{
	if (fHeld.empty() || fReplayQueued)
		return;
	fReplayQueued = true;
	fCore.ReplayHeldInputLater();
}

void InputGate::Replay()
{
	fReplayQueued = false;
	Release(false);
}

void InputGate::Release(bool evenIfBusy)
{
	while (!fHeld.empty() && (evenIfBusy || AtRest())) {
		const Waiting waiting = std::move(fHeld.front());
		fHeld.pop_front();
		Deliver(waiting);
	}
	if (fHeld.empty())
		Empty();
}

void InputGate::Deliver(const Waiting& waiting)
{
	QEvent& event = *waiting.event;
	QObject* target = waiting.target.data();
	if (event.type() == QEvent::InputMethod) {
		QWidget* focus = fWindow.focusWidget();
		target = focus != nullptr ? focus : &fWindow;
	} else if (event.type() != QEvent::Shortcut) {
		target = fHandle.data();
	}
	if (target == nullptr)
		return;  // its shortcut or the window's own window is gone
	// An event may open an event loop of its own (a context menu), which may replay too.
	const bool replaying = std::exchange(fReplaying, true);
	QCoreApplication::sendEvent(target, &event);
	fReplaying = replaying;
}

void InputGate::Empty()
{
	fHeld.clear();
	if (!fHolding)
		return;
	fHolding = false;
	fValve.stop();
	fCore.inputHeld = false;
	Activity::End();
}

}  // namespace kit
