// SPDX-License-Identifier: MIT
// A fixed line of text, left aligned and centred in the frame's height.
#ifndef STRING_VIEW_H
#define STRING_VIEW_H

#include <View.h>

class BStringView : public BView {
public:
	BStringView(BRect frame, const char* name, const char* text,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW);
	virtual ~BStringView();

	const char* Text() const;
	void SetText(const char* text);
};

#endif  // STRING_VIEW_H
