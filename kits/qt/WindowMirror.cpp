// SPDX-License-Identifier: MIT
#include "WindowMirror.h"

#include <Window.h>

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QShortcut>

#include <algorithm>

#include "Conversions.h"
#include "DesktopLook.h"
#include "DroppedFiles.h"
#include "GuiThread.h"
#include "Input.h"
#include "InterfacePlatform.h"
#include "KitAccess.h"
#include "PeerFactory.h"
#include "ViewWidgets.h"

namespace kit {
namespace {

Qt::WindowFlags WindowFlagsFor(window_type type, uint32 flags)
{
	switch (type) {
		case B_BORDERED_WINDOW:
		case B_NO_BORDER_WINDOW:
			return Qt::Window | Qt::FramelessWindowHint;
		case B_TITLED_WINDOW:
		case B_DOCUMENT_WINDOW:
		case B_MODAL_WINDOW:
		case B_FLOATING_WINDOW:
			break;
	}
	Qt::WindowFlags result = type == B_MODAL_WINDOW ? Qt::Dialog
		: type == B_FLOATING_WINDOW                 ? Qt::Tool
													: Qt::Window;
	result |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
	if ((flags & B_NOT_CLOSABLE) == 0)
		result |= Qt::WindowCloseButtonHint;
	if ((flags & B_NOT_MINIMIZABLE) == 0)
		result |= Qt::WindowMinimizeButtonHint;
	if ((flags & (B_NOT_ZOOMABLE | B_NOT_RESIZABLE)) == 0)
		result |= Qt::WindowMaximizeButtonHint;
	return result;
}

}  // namespace

WindowWidget::WindowWidget(std::shared_ptr<WindowCore> core) :
	QWidget(nullptr, WindowFlagsFor(core->type, core->flags)),
	fCore(std::move(core))
{
	if (fCore->type == B_MODAL_WINDOW)
		setWindowModality(Qt::ApplicationModal);
	setAcceptDrops(true);
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
	// The close box only asks; QuitRequested() decides on the window's thread.
	event->ignore();
	input::CloseRequested(*fCore);
}

void WindowWidget::moveEvent(QMoveEvent* event)
{
	ReportFrame(*event);
	QWidget::moveEvent(event);
}

void WindowWidget::resizeEvent(QResizeEvent* event)
{
	ReportFrame(*event);
	QWidget::resizeEvent(event);
}

void WindowWidget::dragEnterEvent(QDragEnterEvent* event)
{
	if (!DroppedFiles(*event->mimeData()).empty())
		event->acceptProposedAction();
}

void WindowWidget::dropEvent(QDropEvent* event)
{
	const std::vector<std::string> files = DroppedFiles(*event->mimeData());
	if (files.empty())
		return;
	event->acceptProposedAction();
	input::FilesDropped(*fCore, files);
}

void WindowWidget::ReportFrame(const QEvent& event)
{
	if (!event.spontaneous() || MirrorUpdate::Active())
		return;
	GuiThreadHold hold(*fCore);
	// Compared in Qt's pixels: a scaled frame read back need not be the kit's to the last bit.
	if (geometry() != ToQRect(fCore->frame))
		input::FrameChanged(*fCore, ToBRect(geometry()));
}

WindowMirror::WindowMirror(std::shared_ptr<WindowCore> core) :
	fCore(std::move(core)),
	fWidget(new WindowWidget(fCore)),
	fGate(*fCore, *fWidget, [this] { return FocusApplied(); })
{
	// No view has the focus until one asks for it or the user gives it; without a focus widget
	// of its own, Qt would give it to the first field when the window is activated.
	fWidget->setFocusPolicy(Qt::NoFocus);
	// The window's own, so that a theme that sets the application's font later changes nothing.
	fWidget->setFont(WindowFont());
}

WindowMirror::~WindowMirror()
{
	// Later, from the event loop: this may run inside one of the window's own event handlers.
	fWidget->hide();
	fWidget->deleteLater();
}

void WindowMirror::Sync()
{
	MirrorUpdate update;
	WindowCore& core = *fCore;
	const QString title = ToQString(core.title);
	if (fWidget->windowTitle() != title)
		fWidget->setWindowTitle(title);
	const QRect geometry = ToQRect(core.frame);
	if ((core.flags & B_NOT_RESIZABLE) != 0 && fWidget->size() != geometry.size())
		fWidget->setFixedSize(geometry.size());
	if (fWidget->geometry() != geometry)
		fWidget->setGeometry(geometry);
	SyncViews(*fWidget, Access::Children(*core.window));
	DropWidgetsOfGoneViews();
	SyncShortcuts();
	if (core.hidden != fWidget->isHidden()) {
		if (core.hidden) {
			fWidget->hide();
		} else {
			// A window shown comes up in front; Show() makes it the active one too.
			fWidget->show();
			fWidget->activateWindow();
			fGate.WatchWindow();
		}
	}
	SyncFocus();
}

void WindowMirror::SyncViews(QWidget& parent, const std::vector<BView*>& views)
{
	for (BView* view : views) {
		const std::shared_ptr<ViewCore>& core = Access::Core(*view);
		if (core->peer == nullptr) {
			core->peer = CreatePeer(parent, fCore, core);
			core->peer->Widget().show();
			core->peer->WatchInputWith(fGate);
			fViews.push_back(core);
		}
		core->peer->Sync();
		SyncViews(core->peer->Widget(), Access::Children(*view));
	}
}

void WindowMirror::DropWidgetsOfGoneViews()
{
	std::erase_if(fViews, [](const std::shared_ptr<ViewCore>& core) {
		if (core->view != nullptr)
			return false;
		core->peer->Widget().hide();
		core->peer->Widget().deleteLater();
		core->peer = nullptr;
		return true;
	});
}

void WindowMirror::SyncFocus()
{
	if (fFocusRequestsApplied == fCore->focusRequests)
		return;
	fFocusRequestsApplied = fCore->focusRequests;
	QWidget* target = fWidget;
	if (fCore->focus != nullptr)
		target = fCore->focus->peer != nullptr ? &fCore->focus->peer->Widget() : nullptr;
	if (target != nullptr)
		target->setFocus(Qt::OtherFocusReason);
}

void WindowMirror::SyncShortcuts()
{
	for (; fShortcutsMade < fCore->shortcuts.size(); fShortcutsMade++) {
		const Shortcut& wanted = fCore->shortcuts[fShortcutsMade];
		auto* shortcut = new QShortcut(ToQKeySequence(wanted.key, wanted.modifiers), fWidget);
		shortcut->setContext(Qt::WindowShortcut);
		fGate.WatchShortcut(*shortcut);
		QObject::connect(shortcut, &QShortcut::activated, fWidget,
			[core = fCore, index = fShortcutsMade] {
				GuiThreadHold hold(*core);
				input::ShortcutPressed(*core, index);
			});
	}
}

void WindowMirror::BringToFront()
{
	if (fWidget->isHidden())
		return;
	// A minimized window is restored first: raised as it is, it would stay out of sight.
	if (fWidget->isMinimized())
		fWidget->setWindowState(fWidget->windowState() & ~Qt::WindowMinimized);
	fWidget->raise();
	fWidget->activateWindow();
}

namespace platform {

void SyncMirror(WindowCore& window)
{
	GuiThreadHold hold(window);
	window.syncQueued = false;
	if (window.window == nullptr) {
		delete window.mirror;
		window.mirror = nullptr;
		return;
	}
	if (window.mirror == nullptr)
		window.mirror = new WindowMirror(window.shared_from_this());
	window.mirror->Sync();
	window.mirror->Gate().ReplayLater();
}

void ReplayHeldInput(WindowCore& window)
{
	if (window.mirror != nullptr)
		window.mirror->Gate().Replay();
}

}  // namespace platform
}  // namespace kit
