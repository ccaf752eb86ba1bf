#include "Input.h"

#include <AppDefs.h>
#include <Control.h>
#include <Message.h>
#include <RadioButton.h>
#include <TextControl.h>
#include <TextView.h>

#include "KitAccess.h"

namespace kit::input {
namespace {

// Moves or stretches one axis of a frame by the growth d of its parent.
void FollowAxis(float& low, float& high, bool followsLow, bool followsHigh, float d)
{
	if (followsHigh && followsLow) {
		high += d;
	} else if (followsHigh) {
		low += d;
		high += d;
	}
}

void FollowParent(BView& view, float dw, float dh)
{
	ViewCore& core = *Access::Core(view);
	const BRect old = core.frame;
	const uint32 mode = core.resizingMode;
	FollowAxis(core.frame.left, core.frame.right, mode & B_FOLLOW_LEFT, mode & B_FOLLOW_RIGHT, dw);
	FollowAxis(core.frame.top, core.frame.bottom, mode & B_FOLLOW_TOP, mode & B_FOLLOW_BOTTOM, dh);
	const float grownWidth = core.frame.Width() - old.Width();
	const float grownHeight = core.frame.Height() - old.Height();
	if (grownWidth == 0 && grownHeight == 0)
		return;
	for (BView* child : Access::Children(view))
		FollowParent(*child, grownWidth, grownHeight);
}

// Each field takes its part as if typed there, cut to its limit.
void SpreadOver(WindowCore& window, PasteSpread::Fields fields)
{
	for (auto& [control, fieldText] : fields) {
		TextCore& field = Access::CoreAs<TextCore>(*control->TextView());
		fieldText.resize(CutPoint(fieldText, field.maxBytes));
		TextTyped(field, std::move(fieldText));
	}
	window.RequestSync();
}

}  // namespace

void TextTyped(TextCore& textView, std::string text)
{
	// A text never holds a NUL character: the window reads it as a C string.
	std::erase(text, '\0');
	if (textView.view == nullptr || text == textView.text)
		return;
	textView.text = std::move(text);
	textView.generation++;
	Access::TextChanged(*static_cast<BTextView*>(textView.view));
}

std::optional<std::string> TextPasted(WindowCore& window, TextCore& field, std::string text,
	int32 room)
{
	// Gone before anything counts it, as the field would not take it.
	std::erase(text, '\0');
	if (window.window != nullptr && window.pasteReader && field.view != nullptr) {
		auto* into = static_cast<BTextControl*>(field.view->Parent());
		PasteSpread spread = window.pasteReader(text, into);
		if (!spread.fields.empty()) {
			SpreadOver(window, std::move(spread.fields));
			return std::nullopt;
		}
		text = std::move(spread.text);
	}
	text.resize(CutPoint(text, room));
	return text;
}

void FieldEntered(TextCore& field)
{
	if (field.view != nullptr && field.view->Parent() != nullptr)
		static_cast<BControl*>(field.view->Parent())->Invoke();
}

void ControlClicked(ControlCore& control)
{
	if (control.view == nullptr)
		return;
	auto* clicked = static_cast<BControl*>(control.view);
	if (control.kind == ViewKind::RadioButton)
		clicked->SetValue(1);
	clicked->Invoke();
}

void FocusMoved(WindowCore& window, ViewCore& view)
{
	if (view.view == nullptr)
		return;
	// A text control's field takes the focus for its control.
	BView* focus = view.kind == ViewKind::TextField ? view.view->Parent() : view.view;
	window.focus = Access::Core(*focus).get();
}

void ShortcutPressed(WindowCore& window, std::size_t index)
{
	if (window.window == nullptr || index >= window.shortcuts.size())
		return;
	const Shortcut& shortcut = window.shortcuts[index];
	if (std::shared_ptr<LooperCore> target = shortcut.target.lock())
		target->Post(std::make_unique<BMessage>(*shortcut.message));
}

void CloseRequested(WindowCore& window)
{
	window.Post(std::make_unique<BMessage>(B_QUIT_REQUESTED));
}

void FrameChanged(WindowCore& window, BRect frame)
{
	const float dw = frame.Width() - window.frame.Width();
	const float dh = frame.Height() - window.frame.Height();
	window.frame = frame;
	if (window.window == nullptr || (dw == 0 && dh == 0))
		return;
	for (BView* child : Access::Children(*window.window))
		FollowParent(*child, dw, dh);
	window.RequestSync();
}

}  // namespace kit::input
