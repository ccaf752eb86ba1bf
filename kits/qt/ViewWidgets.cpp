// SPDX-License-Identifier: MIT
#include "ViewWidgets.h"

#include <InterfaceDefs.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <string>

#include "Canvas.h"
#include "Conversions.h"
#include "DroppedFiles.h"
#include "GuiThread.h"
#include "Input.h"
#include "InputGate.h"
#include "SystemColors.h"

namespace kit {
namespace {

// Events that edit the text: they must meet the window's latest text, and their result is stored
// under the same hold of the lock.
bool EditsText(QEvent::Type type)
{
	return type == QEvent::KeyPress || type == QEvent::InputMethod;
}

// Events that place the caret or may open a nested event loop (a context menu, a drag): they
// meet the latest text too, but the lock is not held while Qt handles them, and an edit they make
// is stored when Qt reports it.
bool PlacesCaret(QEvent::Type type)
{
	switch (type) {
		case QEvent::MouseButtonPress:
		case QEvent::MouseButtonDblClick:
		case QEvent::ContextMenu:
		case QEvent::DragEnter:
		case QEvent::Drop:
			return true;
		default:
			return false;
	}
}

// Return and Enter press a focused button as Space does.
bool Presses(const QKeyEvent& event)
{
	return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
		(event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void ReportClick(MirrorLink& link)
{
	GuiThreadHold hold(link.Window());
	input::ControlClicked(link.ViewAs<ControlCore>());
}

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

QString TextOf(const QLineEdit& edit)
{
	return edit.text();
}

QString TextOf(const QPlainTextEdit& edit)
{
	return edit.toPlainText();
}

// The standard context menu's paste entry; Qt gives its actions no names of their own.
QAction* PasteAction(const QMenu& menu)
{
	const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
	for (QAction* action : menu.actions()) {
		if (action->text().section(QLatin1Char('\t'), 0, 0) == paste)
			return action;
	}
	return nullptr;
}

void ShowText(QLineEdit& edit, const QString& text)
{
	edit.setText(text);  // and the caret goes to the end
}

void ShowText(QPlainTextEdit& edit, const QString& text)
{
	edit.setPlainText(text);
	edit.moveCursor(QTextCursor::End);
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
	// A text on a colour of the view's own must read on it too.
	const QColor text = ToQColor(TextColorOn(view.viewColor));
	palette.setColor(QPalette::WindowText, text);
	palette.setColor(QPalette::Text, text);
	widget.setPalette(palette);
	widget.setAutoFillBackground(true);
}

}  // namespace

void MirrorLink::FocusTaken(QFocusEvent*)
{
	if (MirrorUpdate::Active())
		return;
	GuiThreadHold hold(*fWindow);
	input::FocusMoved(*fWindow, *fView);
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
	if (widget.geometry() != geometry)
		widget.setGeometry(geometry);
	SyncBackground(widget, view);
	SyncOwnState();
	if (view.invalid) {
		widget.update(ToQRect(*view.invalid));
		view.invalid.reset();
	}
}

PlainViewWidget::PlainViewWidget(QWidget* parent, MirrorLink link) :
	QWidget(parent),
	ViewPeer(std::move(link))
{
}

void PlainViewWidget::paintEvent(QPaintEvent* event)
{
	PaintView(*this, *this, *event);
}

ButtonWidget::ButtonWidget(QWidget* parent, MirrorLink link) :
	QPushButton(parent),
	ViewPeer(std::move(link))
{
	connect(this, &QPushButton::clicked, this, [this] { ReportClick(*this); });
}

void ButtonWidget::DrawFace(QPainter& painter)
{
	QStyleOptionButton option;
	initStyleOption(&option);
	style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

void ButtonWidget::SyncOwnState()
{
	const ControlCore& core = ViewAs<ControlCore>();
	SetIfChanged(text(), ButtonText(core.label), [&](const QString& t) { setText(t); });
	setFocusPolicy(ButtonFocus(core));
}

void ButtonWidget::paintEvent(QPaintEvent* event)
{
	PaintView(*this, *this, *event);
}

void ButtonWidget::focusInEvent(QFocusEvent* event)
{
	FocusTaken(event);
	QPushButton::focusInEvent(event);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
	if (Presses(*event))
		click();
	else
		QPushButton::keyPressEvent(event);
}

RadioWidget::RadioWidget(QWidget* parent, MirrorLink link) :
	QRadioButton(parent),
	ViewPeer(std::move(link))
{
	// The kit keeps the group: the radio buttons of one parent view.
	setAutoExclusive(false);
	connect(this, &QRadioButton::clicked, this, [this] { ReportClick(*this); });
}

void RadioWidget::SyncOwnState()
{
	const ControlCore& core = ViewAs<ControlCore>();
	SetIfChanged(text(), ButtonText(core.label), [&](const QString& t) { setText(t); });
	setChecked(core.value != 0);
	setFocusPolicy(ButtonFocus(core));
}

void RadioWidget::paintEvent(QPaintEvent*)
{
	QStylePainter painter(this);
	QStyleOptionButton option;
	initStyleOption(&option);
	option.rect.setHeight(std::min(option.rect.height(), sizeHint().height()));
	painter.drawControl(QStyle::CE_RadioButton, option);
}

bool RadioWidget::hitButton(const QPoint& position) const
{
	return rect().contains(position);
}

void RadioWidget::nextCheckState()
{
	setChecked(true);
}

void RadioWidget::focusInEvent(QFocusEvent* event)
{
	FocusTaken(event);
	QRadioButton::focusInEvent(event);
}

void RadioWidget::keyPressEvent(QKeyEvent* event)
{
	if (Presses(*event))
		click();
	else
		QRadioButton::keyPressEvent(event);
}

TextControlWidget::TextControlWidget(QWidget* parent, MirrorLink link) :
	QWidget(parent),
	ViewPeer(std::move(link)),
	fLabel(this)
{
	fLabel.setTextFormat(Qt::PlainText);
	fLabel.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TextControlWidget::SyncOwnState()
{
	const TextControlCore& core = ViewAs<TextControlCore>();
	SetIfChanged(fLabel.text(), ToQString(core.label),
		[&](const QString& t) { fLabel.setText(t); });
	fLabel.setGeometry(0, 0, conversions::ToQt(core.divider), height());
}

QValidator::State FieldRule::validate(QString& input, int&) const
{
	if (upperCase) {
		for (QChar& c : input) {
			if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
				c = c.toUpper();
		}
	}
	return input.toUtf8().size() <= max ? Acceptable : Invalid;
}

template<class QtEdit>
TypingWidget<QtEdit>::TypingWidget(QWidget* parent, MirrorLink link) :
	QtEdit(parent),
	ViewPeer(std::move(link))
{
}

template<class QtEdit>
void TypingWidget<QtEdit>::CatchUp()
{
	const TextCore& core = ViewAs<TextCore>();
	if (fShownGeneration == core.generation)
		return;
	MirrorUpdate update;
	ShowText(*this, ToQString(core.text));
	fShownGeneration = core.generation;
}

template<class QtEdit>
bool TypingWidget<QtEdit>::event(QEvent* event)
{
	if (EditsText(event->type())) {
		GuiThreadHold hold(Window());
		if (View().view == nullptr)
			return true;  // the view is gone with its window
		CatchUp();
		fInEditEvent = true;
		const bool handled = QtEdit::event(event);
		fInEditEvent = false;
		StoreEdit();
		return handled;
	}
	if (PlacesCaret(event->type())) {
		GuiThreadHold hold(Window());
		CatchUp();
	}
	return QtEdit::event(event);
}

template<class QtEdit>
void TypingWidget<QtEdit>::Edited()
{
	// Inside a key or input-method event the edit is stored once the event is handled.
	if (!fInEditEvent)
		StoreEdit();
}

template<class QtEdit>
void TypingWidget<QtEdit>::StoreEdit()
{
	if (MirrorUpdate::Active())
		return;
	GuiThreadHold hold(Window());
	TextCore& core = ViewAs<TextCore>();
	const std::string typed = ToStdString(TextOf(*this));
	input::TextTyped(core, typed);
	fShownGeneration = core.generation;
	// The view takes what it can hold (no NUL character), and the widget shows what it took.
	if (core.view != nullptr && core.text != typed) {
		MirrorUpdate update;
		ShowText(*this, ToQString(core.text));
	}
}

template<class QtEdit>
void TypingWidget<QtEdit>::focusInEvent(QFocusEvent* event)
{
	FocusTaken(event);
	QtEdit::focusInEvent(event);
}

template class TypingWidget<QLineEdit>;
template class TypingWidget<QPlainTextEdit>;

FieldEdit::FieldEdit(QWidget* parent, MirrorLink link) :
	TypingWidget(parent, std::move(link)),
	fRule(this)
{
	setValidator(&fRule);
	// Qt keeps two pixels between the frame and the text; one is enough, and the widest text of
	// the narrowest field needs the other.
	setTextMargins(-1, 0, -1, 0);
	connect(this, &QLineEdit::textEdited, this, [this] { Edited(); });
	connect(this, &QLineEdit::returnPressed, this, [this] {
		GuiThreadHold hold(Window());
		input::FieldEntered(ViewAs<TextCore>());
	});
}

void FieldEdit::SyncOwnState()
{
	const TextCore& core = ViewAs<TextCore>();
	fRule.max = core.maxBytes;
	fRule.upperCase = core.upperCase;
	setReadOnly(!core.editable);
	setFocusPolicy(TextFocus(core));
	CatchUp();
}

bool FieldEdit::event(QEvent* event)
{
	switch (event->type()) {
		case QEvent::KeyPress:
			if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
				Paste(QGuiApplication::clipboard()->text());
				return true;
			}
			break;
		case QEvent::MouseButtonRelease:
			// The middle button pastes the selection where the press put the caret.
			if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
				QGuiApplication::clipboard()->supportsSelection()) {
				deselect();
				Paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
				return true;
			}
			break;
		case QEvent::Drop: {
			// A drag within the field is Qt's own move of its text.
			auto* drop = static_cast<QDropEvent*>(event);
			// Files dropped are files to open, not their addresses to paste.
			if (const std::vector<std::string> files = DroppedFiles(*drop->mimeData());
				!files.empty()) {
				drop->acceptProposedAction();
				QDragLeaveEvent dropCaretGone;
				QLineEdit::dragLeaveEvent(&dropCaretGone);
				input::FilesDropped(Window(), files);
				return true;
			}
			if (drop->source() == this || !drop->mimeData()->hasText() || isReadOnly())
				break;
			drop->acceptProposedAction();
			deselect();
			setCursorPosition(cursorPositionAt(drop->position().toPoint()));
			QDragLeaveEvent dropCaretGone;
			QLineEdit::dragLeaveEvent(&dropCaretGone);
			Paste(drop->mimeData()->text());
			return true;
		}
		default:
			break;
	}
	return TypingWidget::event(event);
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event)
{
	std::unique_ptr<QMenu> menu(createStandardContextMenu());
	if (QAction* paste = PasteAction(*menu)) {
		disconnect(paste, &QAction::triggered, this, nullptr);
		connect(paste, &QAction::triggered, this,
			[this] { Paste(QGuiApplication::clipboard()->text()); });
	}
	AddFieldCommands(*menu);
	menu->exec(event->globalPos());
}

void FieldEdit::AddFieldCommands(QMenu& menu)
{
	GuiThreadHold hold(Window());
	bool separated = false;
	for (std::size_t index = 0; index < Window().shortcuts.size(); index++) {
		const Shortcut& command = Window().shortcuts[index];
		if (command.label.empty())
			continue;
		if (!separated)
			menu.addSeparator();
		separated = true;
		const QString keys =
			ToQKeySequence(command.key, command.modifiers).toString(QKeySequence::NativeText);
		QAction* action = menu.addAction(ToQString(command.label) + QLatin1Char('\t') + keys);
		action->setEnabled(!command.available || command.available());
		connect(action, &QAction::triggered, this, [this, index] {
			GuiThreadHold hold(Window());
			input::ShortcutPressed(Window(), index);
		});
	}
}

void FieldEdit::focusInEvent(QFocusEvent* event)
{
	TypingWidget::focusInEvent(event);
	switch (event->reason()) {
		case Qt::TabFocusReason:
		case Qt::BacktabFocusReason:
		case Qt::OtherFocusReason:
			// A full field takes no key, so its text is selected for the next to replace; one
			// with room goes on where its text ends.
			if (Full()) {
				selectAll();
			} else {
				deselect();
				end(false);
			}
			break;
		default:
			break;
	}
}

bool FieldEdit::Full() const
{
	return text().toUtf8().size() >= fRule.max;
}

void FieldEdit::Paste(const QString& pasted)
{
	if (isReadOnly())
		return;
	GuiThreadHold hold(Window());
	if (View().view == nullptr)
		return;
	CatchUp();
	const int kept = static_cast<int>(text().toUtf8().size() - selectedText().toUtf8().size());
	const std::optional<std::string> own =
		input::TextPasted(Window(), ViewAs<TextCore>(), ToStdString(pasted), fRule.max - kept);
	// Spread over the window's fields, which catch up with the next sync; or nothing to paste,
	// and the selection stays.
	if (!own || own->empty())
		return;
	insert(ToQString(*own));
	StoreEdit();
}

TextAreaWidget::TextAreaWidget(QWidget* parent, MirrorLink link) :
	TypingWidget(parent, std::move(link))
{
	setFrameShape(QFrame::NoFrame);
	setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	document()->setDocumentMargin(0);
	connect(this, &QPlainTextEdit::textChanged, this, [this] { Edited(); });
}

void TextAreaWidget::SyncOwnState()
{
	const TextCore& core = ViewAs<TextCore>();
	setReadOnly(!core.editable);
	Qt::TextInteractionFlags interaction = Qt::NoTextInteraction;
	if (core.selectable)
		interaction |= Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
	if (core.editable)
		interaction |= Qt::TextEditorInteraction;
	setTextInteractionFlags(interaction);
	setFocusPolicy(interaction == Qt::NoTextInteraction ? Qt::NoFocus : TextFocus(core));
	// The text wraps at the text rectangle's right edge.
	const QRect text = ToQRect(core.textRect);
	setViewportMargins(text.left(), text.top(), std::max(0, width() - text.right() - 1), 0);
	CatchUp();
}

StringViewWidget::StringViewWidget(QWidget* parent, MirrorLink link) :
	QLabel(parent),
	ViewPeer(std::move(link))
{
	setTextFormat(Qt::PlainText);
	setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
	setMargin(0);
	setIndent(0);
}

void StringViewWidget::SyncOwnState()
{
	const QString shown = ToQString(ViewAs<StringCore>().text);
	SetIfChanged(text(), shown, [&](const QString& t) { setText(t); });
}

}  // namespace kit
