// Between the kits' values and Qt's. A BRect's edges are inclusive, so it covers Width() + 1 by
// Height() + 1 pixels; a QRect's right() and bottom() count the same way.
#ifndef KIT_CONVERSIONS_H
#define KIT_CONVERSIONS_H

#include <GraphicsDefs.h>
#include <Rect.h>

#include <QColor>
#include <QRect>
#include <QString>

#include <cmath>
#include <string>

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

inline QRect ToQRect(BRect rect)
{
	const int left = static_cast<int>(std::lround(rect.left));
	const int top = static_cast<int>(std::lround(rect.top));
	return QRect(QPoint(left, top),
		QPoint(static_cast<int>(std::lround(rect.right)), static_cast<int>(std::lround(rect.bottom))));
}

inline BRect ToBRect(const QRect& rect)
{
	return BRect(static_cast<float>(rect.left()), static_cast<float>(rect.top()),
		static_cast<float>(rect.right()), static_cast<float>(rect.bottom()));
}

}  // namespace kit

#endif  // KIT_CONVERSIONS_H
