// SPDX-License-Identifier: MIT
#ifndef BITMAP_VIEW_H
#define BITMAP_VIEW_H

#include <View.h>

class BBitmap;

// Shows one bitmap at its natural size, its top left corner at the view's origin. The bitmap
// is not owned: the view never frees it.
class BitmapView : public BView {
public:
	BitmapView(BRect frame, BBitmap* image);
	~BitmapView() override;

	void Draw(BRect updateRect) override;
	void SetImage(BBitmap* image);

private:
	BBitmap* image;
};

#endif
