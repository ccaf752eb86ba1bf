// SPDX-License-Identifier: MIT
#ifndef PANEL_VIEW_H
#define PANEL_VIEW_H

#include <View.h>

class CEdit;

// The background of every window: a plain view in the panel colour that covers the window and
// holds all its controls. The Add calls build a control the way every window builds it (empty
// text, no invocation message, following the left and top edges) and add it as the next child.
class PanelView : public BView {
public:
	explicit PanelView(BRect bounds);

	// An entry field that posts `changed` on every change of its text; the second form leaves
	// the divider where the platform puts it.
	CEdit* AddField(BRect frame, const char* name, const char* label, uint32 changed, float divider,
		int maxChars);
	CEdit* AddField(BRect frame, const char* name, const char* label, uint32 changed, int maxChars);
	void AddLabel(BRect frame, const char* text);
	void AddButton(BRect frame, const char* label, uint32 command);

private:
	CEdit* MakeField(BRect frame, const char* name, const char* label, uint32 changed);
};

#endif
