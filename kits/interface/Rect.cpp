// SPDX-License-Identifier: MIT
#include "Rect.h"

#include <algorithm>

// Moves a rectangle by shifting opposite edges equally, which keeps its size, and joins two by
// taking the outermost edges.
void BRect::OffsetBy(float dx, float dy)
{
	left += dx;
	right += dx;
	top += dy;
	bottom += dy;
}

void BRect::OffsetTo(BPoint where)
{
	OffsetBy(where.x - left, where.y - top);
}

BRect BRect::operator|(const BRect& other) const
{
	return BRect(std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
		std::max(bottom, other.bottom));
}
