// SPDX-License-Identifier: MIT
#include <Bitmap.h>
#include <View.h>

#include "Canvas.h"
#include "Conversions.h"
#include "GuiThread.h"
#include "InterfacePlatform.h"
#include "ViewWidgets.h"

namespace kit {
namespace {

// The pixels of a bitmap as Qt reads them. B_RGB32 leaves the fourth byte unused, so those
// pixels are made opaque here.
QImage ImageOf(const BBitmap& bitmap)
{
	const BRect bounds = bitmap.Bounds();
	const int width = static_cast<int>(bounds.Width()) + 1;
	const int height = static_cast<int>(bounds.Height()) + 1;
	const auto* bits = static_cast<const uchar*>(bitmap.Bits());
	// This image borrows the bitmap's memory without copying it, so it must not outlive the
	// bitmap; DrawBitmap uses it within one call.
	if (bitmap.ColorSpace() == B_RGBA32)
		return QImage(bits, width, height, bitmap.BytesPerRow(), QImage::Format_ARGB32);
	// The copy gives the image pixels of its own, so the alpha written below never reaches the
	// caller's bitmap.
	QImage image = QImage(bits, width, height, bitmap.BytesPerRow(), QImage::Format_RGB32).copy();
	for (int y = 0; y < height; y++) {
		auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
		for (int x = 0; x < width; x++)
			row[x] |= 0xFF000000u;
	}
	return image;
}

// The pixels of a bitmap that a rectangle in its coordinates covers.
QRectF PixelArea(BRect rect)
{
	return QRectF(rect.left, rect.top, rect.Width() + 1, rect.Height() + 1);
}

bool DrawText(ViewCore& view, const QString& text, BPoint where, rgb_color color)
{
	// The canvas is set only while PaintView runs; at any other time nothing is drawn and the
	// caller gets false.
	if (view.canvas == nullptr)
		return false;
	QPainter& painter = view.canvas->painter;
	painter.setPen(ToQColor(color));
	painter.setFont(view.canvas->widget.font());
	painter.drawText(ToQPointF(where), text);
	return true;
}

}  // namespace

Canvas::Canvas(ViewCore& view, QWidget& widget, QPainter& painter) :
	widget(widget),
	painter(painter),
	fView(view)
{
	fView.canvas = this;
}

Canvas::~Canvas()
{
	fView.canvas = nullptr;
}

void PaintView(QWidget& widget, MirrorLink& link, const QPaintEvent& event)
{
	// Declared first and so released last: the window stays locked until the canvas has unhooked
	// itself from the view and the painter has ended.
	GuiThreadHold hold(link.Window());
	ViewCore& view = link.View();
	if (view.view == nullptr)
		return;
	QPainter painter(&widget);
	painter.setFont(widget.font());
	Canvas canvas(view, widget, painter);
	// The update area grows to whole kit pixels. At a scale of 1.5, Qt columns 1 to 9 come out as
	// 0.67 to 5.67, so Draw() gets 0 to 6.
	view.view->Draw(ToBRectAround(event.rect()));
}

namespace platform {

bool DrawChar(ViewCore& view, char c, BPoint where, rgb_color color)
{
	// The byte is taken as Latin-1, whereas DrawString decodes UTF-8.
	return DrawText(view, QString(QLatin1Char(c)), where, color);
}

bool DrawString(ViewCore& view, const char* text, BPoint where, rgb_color color)
{
	return DrawText(view, QString::fromUtf8(text), where, color);
}

bool DrawBitmap(ViewCore& view, const BBitmap& bitmap, BRect source, BRect destination)
{
	if (view.canvas == nullptr)
		return false;
	const BRect bounds = bitmap.Bounds();
	// The image starts at 0,0 wherever the bitmap's bounds start: with bounds from 10, a source
	// left of 12 becomes column 2.
	source.OffsetBy(-bounds.left, -bounds.top);
	view.canvas->painter.drawImage(ToQRectF(destination), ImageOf(bitmap), PixelArea(source));
	return true;
}

bool DrawButtonFace(ViewCore& view)
{
	// The cast below is unchecked and relies on this test of the kind.
	if (view.canvas == nullptr || view.kind != ViewKind::Button)
		return false;
	static_cast<ButtonWidget&>(view.canvas->widget).DrawFace(view.canvas->painter);
	return true;
}

}  // namespace platform
}  // namespace kit
