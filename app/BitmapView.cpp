// SPDX-License-Identifier: MIT
#include "BitmapView.h"

#include <Autolock.h>
#include <Bitmap.h>
#include <InterfaceDefs.h>
#include <Window.h>

BitmapView::BitmapView(BRect frame, BBitmap* image) :
	BView(frame, "BitmapView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
	image(image)
{
	SetViewColor(0, 0, 0, 255);
}

BitmapView::~BitmapView() = default;

void BitmapView::Draw(BRect updateRect)
{
	if (image != nullptr)
		DrawBitmap(image, updateRect, updateRect);
}

void BitmapView::SetImage(BBitmap* newImage)
{
	image = newImage;
	// Drawing happens only when the window repaints, so both a new bitmap and none ask for
	// a repaint. A view in no window only keeps the pointer.
	BAutolock autolock(Window());
	if (autolock.IsLocked())
		Invalidate();
}
