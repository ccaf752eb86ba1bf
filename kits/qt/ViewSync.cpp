/*
 * Makes the widget that mirrors a view, chosen by the view's kind, and later brings it up to the
 * view's core. CreatePeer binds window and view to the new widget through a link; Sync then copies
 * geometry and background, lets the widget copy what is particular to its kind, and passes on the
 * pending repaint.
 */
#include "ViewSync.h"

#include "Conversions.h"
#include "ColumnListWidget.h"
#include "InputGate.h"
#include "MenuBarWidget.h"
#include "ViewWidgets.h"

namespace kit {
namespace {

void SyncBackground(QWidget& widget, const ViewCore& view)
{
	if (!view.FillsBackground())
		return;
	const QColor color = ToQColor(view.viewColor);
	// Both must hold: a palette can have the right colour by chance while the widget still does
	// not fill its background.
	if (widget.autoFillBackground() && widget.palette().color(QPalette::Window) == color)
		return;
	QPalette palette = widget.palette();
	palette.setColor(QPalette::Window, color);
	palette.setColor(QPalette::Base, color);
	widget.setPalette(palette);
	widget.setAutoFillBackground(true);
}

}  // namespace

ViewPeer* CreatePeer(QWidget& parent, std::shared_ptr<WindowCore> window,
	std::shared_ptr<ViewCore> view)
{
	// Read before the move below, which leaves `view` null.
	const ViewKind kind = view->kind;
	MirrorLink link(std::move(window), std::move(view));
	switch (kind) {
		case ViewKind::Plain:
			return new PlainViewWidget(&parent, std::move(link));
		case ViewKind::Button:
			return new ButtonWidget(&parent, std::move(link));
		case ViewKind::RadioButton:
			return new RadioWidget(&parent, std::move(link));
		case ViewKind::TextControl:
			return new TextControlWidget(&parent, std::move(link));
		case ViewKind::TextField: {
			auto* field = new FieldEdit(&parent, std::move(link));
			// Focus given to the parent goes on to the field.
			parent.setFocusProxy(field);
			return field;
		}
		case ViewKind::TextArea:
			return new TextAreaWidget(&parent, std::move(link));
		case ViewKind::StringView:
			return new StringViewWidget(&parent, std::move(link));
		case ViewKind::MenuBar:
			return new MenuBarWidget(&parent, std::move(link));
		case ViewKind::ColumnListView:
			return new ColumnListWidget(&parent, std::move(link));
	}
	return nullptr;
}

void ViewPeer::WatchInputWith(InputGate& gate)
{
	gate.WatchWidget(Widget());
}

void ViewPeer::Sync()
{
	QWidget& widget = Widget();
	ViewCore& view = View();
	const QRect geometry = ToQRect(view.frame);
	// Geometry goes first, since SyncOwnState may lay out by the widget's new width or height.
	if (widget.geometry() != geometry)
		widget.setGeometry(geometry);
	SyncBackground(widget, view);
	SyncOwnState();
	// Cleared once handed to Qt, so the next sync does not repaint the same area again.
	if (view.invalid) {
		widget.update(ToQRect(*view.invalid));
		view.invalid.reset();
	}
}

}  // namespace kit
