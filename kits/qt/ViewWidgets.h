// SPDX-License-Identifier: MIT
// The Qt widgets that mirror views. Each holds the shared cores of its window and its view, turns
// Qt's events into kit input (Input.h) with the window locked, and brings itself up to its core
// when the window's mirror syncs. None of them keeps kit state of its own.
#ifndef KIT_VIEW_WIDGETS_H
#define KIT_VIEW_WIDGETS_H

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <QWidget>

#include <memory>

#include "ViewCore.h"
#include "WindowCore.h"

namespace kit {

class InputGate;

class MirrorLink {
public:
	MirrorLink(std::shared_ptr<WindowCore> window, std::shared_ptr<ViewCore> view) :
		fWindow(std::move(window)),
		fView(std::move(view))
	{
	}

	WindowCore& Window() const { return *fWindow; }
	ViewCore& View() const { return *fView; }
	template<class Core>
	Core& ViewAs() const
	{
		return static_cast<Core&>(*fView);
	}

	// Reports that the widget took the keyboard focus.
	void FocusTaken(QFocusEvent* event);

private:
	std::shared_ptr<WindowCore> fWindow;
	std::shared_ptr<ViewCore> fView;
};

// The Qt side of one view: its widget. GUI thread, window locked.
class ViewPeer : public MirrorLink {
public:
	explicit ViewPeer(MirrorLink link) : MirrorLink(std::move(link)) {}
	virtual ~ViewPeer() = default;

	virtual QWidget& Widget() = 0;
	// Lets the window's input gate see the input that goes to the widget (or to its actions)
	// rather than to the window.
	virtual void WatchInputWith(InputGate& gate);
	// Brings the widget up to the view's core: what every view has (frame, background, the part
	// to repaint), then what its kind of view has.
	void Sync();

protected:
	virtual void SyncOwnState() {}
};

// A plain view: its view colour, then its Draw().
class PlainViewWidget : public QWidget, public ViewPeer {
public:
	PlainViewWidget(QWidget* parent, MirrorLink link);
	QWidget& Widget() override { return *this; }

protected:
	void paintEvent(QPaintEvent* event) override;
};

class ButtonWidget : public QPushButton, public ViewPeer {
public:
	ButtonWidget(QWidget* parent, MirrorLink link);
	QWidget& Widget() override { return *this; }
	// The platform's button as Qt's style draws it.
	void DrawFace(QPainter& painter);

protected:
	void SyncOwnState() override;
	void paintEvent(QPaintEvent* event) override;
	void focusInEvent(QFocusEvent* event) override;
	void keyPressEvent(QKeyEvent* event) override;
};

// Drawn at the top of its frame, which may be taller than the button; a click anywhere in the
// frame selects it, and a click on a selected button keeps it selected.
class RadioWidget : public QRadioButton, public ViewPeer {
public:
	RadioWidget(QWidget* parent, MirrorLink link);
	QWidget& Widget() override { return *this; }

protected:
	void SyncOwnState() override;
	void paintEvent(QPaintEvent* event) override;
	bool hitButton(const QPoint& position) const override;
	void nextCheckState() override;
	void focusInEvent(QFocusEvent* event) override;
	void keyPressEvent(QKeyEvent* event) override;
};

// A text control: its label; the field is a child widget of its own (FieldEdit).
class TextControlWidget : public QWidget, public ViewPeer {
public:
	TextControlWidget(QWidget* parent, MirrorLink link);
	QWidget& Widget() override { return *this; }

protected:
	void SyncOwnState() override;

private:
	QLabel fLabel;
};

// What a field takes of an edit: its letters in upper case where it asks for that, and nothing
// that would make its text longer than its byte limit.
class FieldRule : public QValidator {
public:
	explicit FieldRule(QObject* parent) : QValidator(parent) {}
	State validate(QString& input, int& position) const override;

	int32 max = INT32_MAX;
	bool upperCase = false;
};

// The typing path of the text widgets. Every key and input-method event takes the window's lock,
// first brings the text up to the core's if the window rewrote it meanwhile, lets Qt edit, and
// stores the result in the core, still under the lock. An edit Qt makes outside those events (a
// paste from the context menu, a drop) is stored when Qt reports it.
template<class QtEdit>
class TypingWidget : public QtEdit, public ViewPeer {
public:
	TypingWidget(QWidget* parent, MirrorLink link);
	QWidget& Widget() override { return *this; }
	// Shows the core's text if it changed since it was last shown. Window locked.
	void CatchUp();

protected:
	bool event(QEvent* event) override;
	void focusInEvent(QFocusEvent* event) override;
	// For Qt's report of an edit.
	void Edited();
	void StoreEdit();

private:
	uint64 fShownGeneration = 0;
	bool fInEditEvent = false;
};

// A text control's one-line field. Every way of pasting (the paste keys, the middle button, the
// context menu, a drop from elsewhere) hands the text to the window's paste reader, which may
// spread it over other fields; otherwise the field takes what the reader leaves, cut to its limit.
// Its context menu also offers the window's field commands. Taking the focus by Tab or by the
// window's own move, a full field selects its text, so that typing replaces it.
class FieldEdit : public TypingWidget<QLineEdit> {
public:
	FieldEdit(QWidget* parent, MirrorLink link);

protected:
	void SyncOwnState() override;
	bool event(QEvent* event) override;
	void contextMenuEvent(QContextMenuEvent* event) override;
	void focusInEvent(QFocusEvent* event) override;

private:
	bool Full() const;
	void Paste(const QString& pasted);
	void AddFieldCommands(QMenu& menu);

	FieldRule fRule;
};

// A text view of its own.
class TextAreaWidget : public TypingWidget<QPlainTextEdit> {
public:
	TextAreaWidget(QWidget* parent, MirrorLink link);

protected:
	void SyncOwnState() override;
};

class StringViewWidget : public QLabel, public ViewPeer {
public:
	StringViewWidget(QWidget* parent, MirrorLink link);
	QWidget& Widget() override { return *this; }

protected:
	void SyncOwnState() override;
};

}  // namespace kit

#endif  // KIT_VIEW_WIDGETS_H
