// SPDX-License-Identifier: MIT
#include "Question.h"

#include <Button.h>
#include <InterfaceDefs.h>
#include <StringView.h>

#include "PanelView.h"

namespace {

// Asks a question without blocking the caller. Each button carries its index in a kAnswered
// message to this window, and MessageReceived() turns that into a copy of the reply for the
// target, then closes the window.
constexpr uint32 kAnswered = 'qans';
constexpr float kButtonWidth = 80;
constexpr float kSpacing = 10;

BRect QuestionFrame(std::size_t buttons)
{
	// Three buttons need 3 * 90 + 10 = 280, so the minimum of 360 holds; four need 370.
	const float width =
		std::max(360.0f, static_cast<float>(buttons) * (kButtonWidth + kSpacing) + kSpacing);
	return BRect(240, 240, 240 + width - 1, 240 + 79);
}

}  // namespace

Question::Question(const char* title, const char* text, const std::vector<std::string>& buttons,
	const BMessage& reply, BLooper* target) :
	BWindow(QuestionFrame(buttons.size()), title, B_MODAL_WINDOW,
		B_NOT_RESIZABLE | B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE),
	fReply(reply),
	fTarget(target)
{
	PanelView* background = new PanelView(Bounds());
	AddChild(background);
	background->AddChild(new BStringView(BRect(kSpacing, kSpacing, Bounds().right - kSpacing, 30),
		"", text, B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW));
	float right = Bounds().right - kSpacing;
	// Laid out from the right edge, last button first: in a 360-wide window the last spans 270 to
	// 349, the one before it 180 to 259.
	for (std::size_t index = buttons.size(); index-- > 0;) {
		BMessage* pressed = new BMessage(kAnswered);
		pressed->AddInt32("which", static_cast<int32>(index));
		background->AddChild(new BButton(BRect(right - kButtonWidth + 1, 45, right, 0), "",
			buttons[index].c_str(), pressed));
		right -= kButtonWidth + kSpacing;
	}
	// Without buttons there is no last index for Escape to send.
	if (!buttons.empty()) {
		BMessage* escape = new BMessage(kAnswered);
		escape->AddInt32("which", static_cast<int32>(buttons.size() - 1));
		AddShortcut(B_ESCAPE, 0, escape);
	}
}

void Question::MessageReceived(BMessage* message)
{
	int32 which = -1;
	if (message->what != kAnswered || message->FindInt32("which", &which) != B_OK) {
		BWindow::MessageReceived(message);
		return;
	}
	BMessage answer(fReply);
	answer.AddInt32("which", which);
	fTarget.SendMessage(&answer);
	// Quit() frees the window, so it comes last.
	Quit();
}
