// SPDX-License-Identifier: MIT
// A point in a view's or the screen's coordinates.
#ifndef POINT_H
#define POINT_H

class BPoint {
public:
	BPoint() : x(0), y(0) {}
	BPoint(float x, float y) : x(x), y(y) {}

	bool operator==(const BPoint& other) const = default;

	float x;
	float y;
};

#endif  // POINT_H
