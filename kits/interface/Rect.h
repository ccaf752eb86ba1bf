// SPDX-License-Identifier: MIT
// A rectangle given by its edges. Edges are inclusive, pixels counted the platform's way: the
// rectangle (0, 0, 9, 4) covers 10 by 5 pixels, and its Width() is 9, its Height() 4.
#ifndef RECT_H
#define RECT_H

#include <Point.h>

class BRect {
public:
	BRect() : left(0), top(0), right(-1), bottom(-1) {}
	BRect(float left, float top, float right, float bottom) :
		left(left),
		top(top),
		right(right),
		bottom(bottom)
	{
	}

	float Width() const { return right - left; }
	float Height() const { return bottom - top; }
	bool Contains(BPoint point) const
	{
		return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
	}

	void OffsetBy(float dx, float dy);
	void OffsetTo(BPoint where);
	// The smallest rectangle holding both.
	BRect operator|(const BRect& other) const;
	bool operator==(const BRect& other) const = default;

	float left;
	float top;
	float right;
	float bottom;
};

#endif  // RECT_H
