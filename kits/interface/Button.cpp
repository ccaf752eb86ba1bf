// SPDX-License-Identifier: MIT
#include "Button.h"

#include "FontMetrics.h"
#include "InterfacePlatform.h"
#include "KitAccess.h"

namespace {

// Builds a push button on a ControlCore and lets the platform draw its face. A frame with its
// bottom above its top is resized first; edges are inclusive, so a height of 24 from top 10 puts
// the bottom at 33.
BRect ButtonFrame(BRect frame)
{
	if (frame.bottom < frame.top)
		frame.bottom = frame.top + static_cast<float>(kit::platform::PlainFont().buttonHeight - 1);
	return frame;
}

}  // namespace

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags) :
	BControl(std::make_shared<kit::ControlCore>(kit::ViewKind::Button, this, ButtonFrame(frame),
				 resizingMode, flags),
		name, label, message)
{
}

BButton::~BButton() = default;

void BButton::Draw(BRect)
{
	// When the face could not be drawn, this asks for another draw.
	if (!kit::platform::DrawButtonFace(*kit::Access::Core(*this)))
		Invalidate();
	// What a subclass draws on the face reads as the label does.
	SetHighColor(ui_color(B_CONTROL_TEXT_COLOR));
}
