#include "ViewWidgets.h"

#include <QFocusEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "Canvas.h"
#include "Conversions.h"
#include "GuiThread.h"
#include "Input.h"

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

void ReportClick(MirrorLink& link)
{
	GuiThreadHold hold(link.Window());
	input::ControlClicked(link.ViewAs<ControlCore>());
}

}  // namespace

void MirrorLink::FocusTaken(QFocusEvent*)
{
	if (MirrorUpdate::Active())
		return;
	GuiThreadHold hold(*fWindow);
	input::FocusMoved(*fWindow, *fView);
}

PlainViewWidget::PlainViewWidget(QWidget* parent, MirrorLink link)
	:
	QWidget(parent),
	MirrorLink(std::move(link))
{
}

void PlainViewWidget::paintEvent(QPaintEvent* event)
{
	PaintView(*this, *this, *event);
}

ButtonWidget::ButtonWidget(QWidget* parent, MirrorLink link)
	:
	QPushButton(parent),
	MirrorLink(std::move(link))
{
	connect(this, &QPushButton::clicked, this, [this] { ReportClick(*this); });
}

void ButtonWidget::DrawFace(QPainter& painter)
{
	QStyleOptionButton option;
	initStyleOption(&option);
	style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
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

RadioWidget::RadioWidget(QWidget* parent, MirrorLink link)
	:
	QRadioButton(parent),
	MirrorLink(std::move(link))
{
	// The kit keeps the group: the radio buttons of one parent view.
	setAutoExclusive(false);
	connect(this, &QRadioButton::clicked, this, [this] { ReportClick(*this); });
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

TextControlWidget::TextControlWidget(QWidget* parent, MirrorLink link)
	:
	QWidget(parent),
	MirrorLink(std::move(link)),
	fLabel(this)
{
	fLabel.setTextFormat(Qt::PlainText);
	fLabel.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QValidator::State ByteLimit::validate(QString& input, int&) const
{
	return input.toUtf8().size() <= max ? Acceptable : Invalid;
}

FieldEdit::FieldEdit(QWidget* parent, MirrorLink link)
	:
	QLineEdit(parent),
	MirrorLink(std::move(link)),
	fLimit(this)
{
	setValidator(&fLimit);
	connect(this, &QLineEdit::textEdited, this, [this] { StoreEdit(); });
	connect(this, &QLineEdit::returnPressed, this, [this] {
		GuiThreadHold hold(Window());
		input::FieldEntered(ViewAs<TextCore>());
	});
}

void FieldEdit::CatchUp()
{
	const TextCore& core = ViewAs<TextCore>();
	if (fShownGeneration == core.generation)
		return;
	MirrorUpdate update;
	setText(ToQString(core.text));  // and the caret goes to the end
	fShownGeneration = core.generation;
}

bool FieldEdit::event(QEvent* event)
{
	if (EditsText(event->type())) {
		GuiThreadHold hold(Window());
		if (View().view == nullptr)
			return true;  // the field is gone with its window
		CatchUp();
		const bool handled = QLineEdit::event(event);
		StoreEdit();
		return handled;
	}
	if (PlacesCaret(event->type())) {
		GuiThreadHold hold(Window());
		CatchUp();
	}
	return QLineEdit::event(event);
}

void FieldEdit::StoreEdit()
{
	if (MirrorUpdate::Active())
		return;
	GuiThreadHold hold(Window());
	TextCore& core = ViewAs<TextCore>();
	input::TextTyped(core, ToStdString(text()));
	fShownGeneration = core.generation;
}

void FieldEdit::focusInEvent(QFocusEvent* event)
{
	FocusTaken(event);
	QLineEdit::focusInEvent(event);
}

TextAreaWidget::TextAreaWidget(QWidget* parent, MirrorLink link)
	:
	QPlainTextEdit(parent),
	MirrorLink(std::move(link))
{
	setFrameShape(QFrame::NoFrame);
	setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	document()->setDocumentMargin(0);
	connect(this, &QPlainTextEdit::textChanged, this, [this] { StoreEdit(); });
}

void TextAreaWidget::CatchUp()
{
	const TextCore& core = ViewAs<TextCore>();
	if (fShownGeneration == core.generation)
		return;
	MirrorUpdate update;
	setPlainText(ToQString(core.text));
	moveCursor(QTextCursor::End);
	fShownGeneration = core.generation;
}

bool TextAreaWidget::event(QEvent* event)
{
	if (EditsText(event->type())) {
		GuiThreadHold hold(Window());
		if (View().view == nullptr)
			return true;
		CatchUp();
		const bool handled = QPlainTextEdit::event(event);
		StoreEdit();
		return handled;
	}
	return QPlainTextEdit::event(event);
}

void TextAreaWidget::StoreEdit()
{
	if (MirrorUpdate::Active())
		return;
	GuiThreadHold hold(Window());
	TextCore& core = ViewAs<TextCore>();
	input::TextTyped(core, ToStdString(toPlainText()));
	fShownGeneration = core.generation;
}

void TextAreaWidget::focusInEvent(QFocusEvent* event)
{
	FocusTaken(event);
	QPlainTextEdit::focusInEvent(event);
}

StringViewWidget::StringViewWidget(QWidget* parent, MirrorLink link)
	:
	QLabel(parent),
	MirrorLink(std::move(link))
{
	setTextFormat(Qt::PlainText);
	setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
	setMargin(0);
	setIndent(0);
}

}  // namespace kit
