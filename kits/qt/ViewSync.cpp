#include "ViewSync.h"

#include <InterfaceDefs.h>

#include "Conversions.h"
#include "ViewWidgets.h"

namespace kit {
namespace {

// A label as Qt's buttons show it: '&' would mark a shortcut.
QString ButtonText(const std::string& label)
{
	return ToQString(label).replace(QLatin1Char('&'), QLatin1String("&&"));
}

Qt::FocusPolicy ButtonFocus(const ViewCore& view)
{
	// A click does not take the focus from the field being typed into.
	return (view.flags & B_NAVIGABLE) != 0 ? Qt::TabFocus : Qt::NoFocus;
}

Qt::FocusPolicy TextFocus(const ViewCore& view)
{
	return (view.flags & B_NAVIGABLE) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
}

template<class Setter, class Value>
void SetIfChanged(Value current, Value wanted, Setter set)
{
	if (current != wanted)
		set(wanted);
}

void SyncBackground(QWidget& widget, const ViewCore& view)
{
	if (!view.FillsBackground())
		return;
	const QColor color = ToQColor(view.viewColor);
	if (widget.autoFillBackground() && widget.palette().color(QPalette::Window) == color)
		return;
	QPalette palette = widget.palette();
	palette.setColor(QPalette::Window, color);
	palette.setColor(QPalette::Base, color);
	widget.setPalette(palette);
	widget.setAutoFillBackground(true);
}

void SyncButton(ButtonWidget& button, const ControlCore& core)
{
	SetIfChanged(button.text(), ButtonText(core.label), [&](const QString& t) { button.setText(t); });
	button.setFocusPolicy(ButtonFocus(core));
}

void SyncRadio(RadioWidget& radio, const ControlCore& core)
{
	SetIfChanged(radio.text(), ButtonText(core.label), [&](const QString& t) { radio.setText(t); });
	radio.setChecked(core.value != 0);
	radio.setFocusPolicy(ButtonFocus(core));
}

void SyncTextControl(TextControlWidget& control, const TextControlCore& core)
{
	QLabel& label = control.Label();
	SetIfChanged(label.text(), ToQString(core.label), [&](const QString& t) { label.setText(t); });
	label.setGeometry(0, 0, static_cast<int>(core.divider), control.height());
}

void SyncField(FieldEdit& field, const TextCore& core)
{
	field.SetMaxBytes(core.maxBytes);
	field.setReadOnly(!core.editable);
	field.setFocusPolicy(TextFocus(core));
	field.CatchUp();
}

void SyncTextArea(TextAreaWidget& area, const TextCore& core)
{
	area.setReadOnly(!core.editable);
	Qt::TextInteractionFlags interaction = Qt::NoTextInteraction;
	if (core.selectable)
		interaction |= Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
	if (core.editable)
		interaction |= Qt::TextEditorInteraction;
	area.setTextInteractionFlags(interaction);
	area.setFocusPolicy(interaction == Qt::NoTextInteraction ? Qt::NoFocus : TextFocus(core));
	// The text wraps at the text rectangle's right edge.
	const QRect text = ToQRect(core.textRect);
	area.SetTextMargins(QMargins(text.left(), text.top(),
		std::max(0, area.width() - text.right() - 1), 0));
	area.CatchUp();
}

}  // namespace

QWidget* CreateViewWidget(QWidget& parent, std::shared_ptr<WindowCore> window,
	std::shared_ptr<ViewCore> view)
{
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
			parent.setFocusProxy(field);
			return field;
		}
		case ViewKind::TextArea:
			return new TextAreaWidget(&parent, std::move(link));
		case ViewKind::StringView:
			return new StringViewWidget(&parent, std::move(link));
	}
	return nullptr;
}

void SyncViewWidget(ViewCore& view)
{
	QWidget& widget = *view.widget;
	const QRect geometry = ToQRect(view.frame);
	if (widget.geometry() != geometry)
		widget.setGeometry(geometry);
	SyncBackground(widget, view);
	switch (view.kind) {
		case ViewKind::Plain:
			break;
		case ViewKind::Button:
			SyncButton(static_cast<ButtonWidget&>(widget), static_cast<ControlCore&>(view));
			break;
		case ViewKind::RadioButton:
			SyncRadio(static_cast<RadioWidget&>(widget), static_cast<ControlCore&>(view));
			break;
		case ViewKind::TextControl:
			SyncTextControl(static_cast<TextControlWidget&>(widget),
				static_cast<TextControlCore&>(view));
			break;
		case ViewKind::TextField:
			SyncField(static_cast<FieldEdit&>(widget), static_cast<TextCore&>(view));
			break;
		case ViewKind::TextArea:
			SyncTextArea(static_cast<TextAreaWidget&>(widget), static_cast<TextCore&>(view));
			break;
		case ViewKind::StringView:
			SetIfChanged(static_cast<QLabel&>(widget).text(),
				ToQString(static_cast<StringCore&>(view).text),
				[&](const QString& t) { static_cast<QLabel&>(widget).setText(t); });
			break;
	}
	if (view.invalid) {
		widget.update(ToQRect(*view.invalid));
		view.invalid.reset();
	}
}

}  // namespace kit
