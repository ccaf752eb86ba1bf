// SPDX-License-Identifier: MIT
// A bitmap in memory: four bytes a pixel (see color_space), rows one after the other.
#ifndef BITMAP_H
#define BITMAP_H

#include <GraphicsDefs.h>
#include <Rect.h>

#include <vector>

class BBitmap {
public:
	BBitmap(BRect bounds, color_space space);
	~BBitmap();
	BBitmap(const BBitmap&) = delete;
	BBitmap& operator=(const BBitmap&) = delete;

	BRect Bounds() const;
	void* Bits() const;
	int32 BytesPerRow() const;
	int32 BitsLength() const;
	color_space ColorSpace() const;

private:
	BRect fBounds;
	color_space fSpace;
	int32 fBytesPerRow;
	mutable std::vector<uint8> fBits;
};

#endif  // BITMAP_H
