// Between the kits' values and Qt's. A BRect's edges are inclusive, so it covers Width() + 1 by
// Height() + 1 pixels; a QRect's right() and bottom() count the same way.
#ifndef KIT_CONVERSIONS_H
#define KIT_CONVERSIONS_H

#include <GraphicsDefs.h>
#include <Rect.h>

#include <InterfaceDefs.h>

#include <QColor>
#include <QKeySequence>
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
		QPoint(static_cast<int>(std::lround(rect.right)),
			static_cast<int>(std::lround(rect.bottom))));
}

inline BRect ToBRect(const QRect& rect)
{
	return BRect(static_cast<float>(rect.left()), static_cast<float>(rect.top()),
		static_cast<float>(rect.right()), static_cast<float>(rect.bottom()));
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
