// SPDX-License-Identifier: MIT
// A view being painted: the GUI thread holds the window's lock, and the view's drawing calls
// go to this painter until the paint event ends.
#ifndef KIT_CANVAS_H
#define KIT_CANVAS_H

#include <QPainter>
#include <QPaintEvent>
#include <QWidget>

namespace kit {

class MirrorLink;
struct ViewCore;

class Canvas {
public:
	Canvas(ViewCore& view, QWidget& widget, QPainter& painter);
	~Canvas();
	Canvas(const Canvas&) = delete;
	Canvas& operator=(const Canvas&) = delete;

	QWidget& widget;
	QPainter& painter;

private:
	ViewCore& fView;
};

// Paints a view's widget through the view's Draw(), with the window locked.
void PaintView(QWidget& widget, MirrorLink& link, const QPaintEvent& event);

}  // namespace kit

#endif  // KIT_CANVAS_H
