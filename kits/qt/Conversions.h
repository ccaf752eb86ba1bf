// SPDX-License-Identifier: MIT
// Between the kits' values and Qt's. A BRect's edges are inclusive, so it covers Width() + 1 by
// Height() + 1 pixels; a QRect's right() and bottom() count the same way. Coordinates are scaled
// by the desktop's factor (DesktopLook.h) on their way to Qt, and back.
#ifndef KIT_CONVERSIONS_H
#define KIT_CONVERSIONS_H

#include <GraphicsDefs.h>
#include <InterfaceDefs.h>
#include <Point.h>
#include <Rect.h>

#include <QColor>
#include <QKeySequence>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <cmath>
#include <string>

#include "DesktopLook.h"

namespace kit {

inline QString ToQString(const std::string& text)
{
	return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text)
{
	return text.toStdString();
}

inline QColor ToQColor(rgb_color color)
{
	return QColor(color.red, color.green, color.blue, color.alpha);
}

namespace conversions {

inline int ToQt(float coordinate)
{
	return static_cast<int>(std::lround(coordinate * Scale()));
}

inline float ToKit(int coordinate)
{
	return static_cast<float>(coordinate / Scale());
}

}  // namespace conversions

// The pixels a kit rectangle covers, scaled: an edge shared by two rectangles stays shared.
inline QRect ToQRect(BRect rect)
{
	using conversions::ToQt;
	return QRect(QPoint(ToQt(rect.left), ToQt(rect.top)),
		QPoint(ToQt(rect.right + 1) - 1, ToQt(rect.bottom + 1) - 1));
}

inline BRect ToBRect(const QRect& rect)
{
	using conversions::ToKit;
	return BRect(ToKit(rect.left()), ToKit(rect.top()), ToKit(rect.right() + 1) - 1,
		ToKit(rect.bottom() + 1) - 1);
}

// The whole kit pixels that hold the Qt rectangle.
inline BRect ToBRectAround(const QRect& rect)
{
	const BRect exact = ToBRect(rect);
	return BRect(std::floor(exact.left), std::floor(exact.top), std::ceil(exact.right),
		std::ceil(exact.bottom));
}

inline QPointF ToQPointF(BPoint point)
{
	return QPointF(point.x * Scale(), point.y * Scale());
}

inline QRectF ToQRectF(BRect rect)
{
	return QRectF(ToQPointF(BPoint(rect.left, rect.top)),
		ToQPointF(BPoint(rect.right + 1, rect.bottom + 1)));
}

// A shortcut's key and modifiers as Qt names them: a letter in either case is its key.
inline QKeySequence ToQKeySequence(uint32 key, uint32 modifiers)
{
	int qtKey = key == B_ESCAPE ? Qt::Key_Escape : static_cast<int>(key);
	if (key >= 'a' && key <= 'z')
		qtKey = Qt::Key_A + static_cast<int>(key - 'a');
	Qt::KeyboardModifiers qtModifiers;
	if ((modifiers & B_SHIFT_KEY) != 0)
		qtModifiers |= Qt::ShiftModifier;
	if ((modifiers & B_COMMAND_KEY) != 0)
		qtModifiers |= Qt::ControlModifier;
	return QKeySequence(QKeyCombination(qtModifiers, static_cast<Qt::Key>(qtKey)));
}

}  // namespace kit

#endif  // KIT_CONVERSIONS_H
