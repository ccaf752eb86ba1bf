// SPDX-License-Identifier: MIT
#include "Bitmap.h"

#include <algorithm>
#include <cmath>

namespace {

// Sizes a pixel buffer from bounds that include both edges: width 9 and height 4 give 10 pixels by
// 5 rows, so 40 bytes a row and 200 in all. Negative counts become 0.
int32 PixelsAcross(float edgeDistance)
{
	return std::max<int32>(static_cast<int32>(std::lround(edgeDistance)) + 1, 0);
}

}  // namespace

// The buffer's size uses fBytesPerRow, which must therefore stay declared before fBits.
BBitmap::BBitmap(BRect bounds, color_space space) :
	fBounds(bounds),
	fSpace(space),
	fBytesPerRow(PixelsAcross(bounds.Width()) * 4),
	fBits(static_cast<std::size_t>(fBytesPerRow) *
		static_cast<std::size_t>(PixelsAcross(bounds.Height())))
{
}

BBitmap::~BBitmap() = default;

BRect BBitmap::Bounds() const
{
	return fBounds;
}

void* BBitmap::Bits() const
{
	return fBits.data();
}

int32 BBitmap::BytesPerRow() const
{
	return fBytesPerRow;
}

int32 BBitmap::BitsLength() const
{
	return static_cast<int32>(fBits.size());
}

color_space BBitmap::ColorSpace() const
{
	return fSpace;
}
