// The Qt widgets that mirror views. Each holds the shared cores of its window and its view, turns
// Qt's events into kit input (kit/Input.h) with the window locked, and is brought up to its core
// by ViewSync. None of them keeps kit state of its own.
#ifndef KIT_VIEW_WIDGETS_H
#define KIT_VIEW_WIDGETS_H

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <QWidget>

#include <memory>

#include "ViewCore.h"
#include "WindowCore.h"

namespace kit {

class MirrorLink {
public:
	MirrorLink(std::shared_ptr<WindowCore> window, std::shared_ptr<ViewCore> view)
		: fWindow(std::move(window)), fView(std::move(view))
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

// A plain view: its view colour, then its Draw().
class PlainViewWidget : public QWidget, public MirrorLink {
public:
	PlainViewWidget(QWidget* parent, MirrorLink link);

protected:
	void paintEvent(QPaintEvent* event) override;
};

class ButtonWidget : public QPushButton, public MirrorLink {
public:
	ButtonWidget(QWidget* parent, MirrorLink link);
	// The platform's button as Qt's style draws it.
	void DrawFace(QPainter& painter);

protected:
	void paintEvent(QPaintEvent* event) override;
	void focusInEvent(QFocusEvent* event) override;
};

// Drawn at the top of its frame, which may be taller than the button; a click anywhere in the
// frame selects it, and a click on a selected button keeps it selected.
class RadioWidget : public QRadioButton, public MirrorLink {
public:
	RadioWidget(QWidget* parent, MirrorLink link);

protected:
	void paintEvent(QPaintEvent* event) override;
	bool hitButton(const QPoint& position) const override;
	void nextCheckState() override;
	void focusInEvent(QFocusEvent* event) override;
};

// A text control: its label; the field is a child widget of its own (FieldEdit).
class TextControlWidget : public QWidget, public MirrorLink {
public:
	TextControlWidget(QWidget* parent, MirrorLink link);
	QLabel& Label() { return fLabel; }

private:
	QLabel fLabel;
};

// Refuses an edit that would make a text longer than a byte limit.
class ByteLimit : public QValidator {
public:
	explicit ByteLimit(QObject* parent) : QValidator(parent) {}
	State validate(QString& input, int& position) const override;

	int32 max = INT32_MAX;
};

// The typing path. Every key and input-method event takes the window's lock, first brings the
// text up to the core's if the window rewrote it meanwhile, lets Qt edit, and stores the result
// in the core, still under the lock.
class FieldEdit : public QLineEdit, public MirrorLink {
public:
	FieldEdit(QWidget* parent, MirrorLink link);
	// Shows the core's text if it changed since it was last shown. Window locked.
	void CatchUp();
	void SetMaxBytes(int32 max) { fLimit.max = max; }

protected:
	bool event(QEvent* event) override;
	void focusInEvent(QFocusEvent* event) override;

private:
	void StoreEdit();

	ByteLimit fLimit;
	uint64 fShownGeneration = 0;
};

// A text view of its own, on the same typing path as FieldEdit.
class TextAreaWidget : public QPlainTextEdit, public MirrorLink {
public:
	TextAreaWidget(QWidget* parent, MirrorLink link);
	void CatchUp();
	void SetTextMargins(const QMargins& margins) { setViewportMargins(margins); }

protected:
	bool event(QEvent* event) override;
	void focusInEvent(QFocusEvent* event) override;

private:
	void StoreEdit();

	uint64 fShownGeneration = 0;
};

class StringViewWidget : public QLabel, public MirrorLink {
public:
	StringViewWidget(QWidget* parent, MirrorLink link);
};

}  // namespace kit

#endif  // KIT_VIEW_WIDGETS_H
