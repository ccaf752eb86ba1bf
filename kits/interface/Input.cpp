// SPDX-License-Identifier: MIT
#include "Input.h"

#include <AppDefs.h>
#include <InterfaceDefs.h>
#include <Control.h>
#include <Entry.h>
#include <MenuItem.h>
#include <Message.h>
#include <Path.h>
#include <RadioButton.h>
#include <TextControl.h>
#include <TextView.h>

#include <algorithm>

#include "ColumnListCore.h"
#include "KitAccess.h"
#include "MenuCore.h"

namespace kit::input {
namespace {

// Moves or stretches one axis of a frame by the growth d of its parent.
void FollowAxis(float& low, float& high, bool followsLow, bool followsHigh, float d)
{
	// With d = 20, an axis from 10 to 50 becomes 10 to 70 when it follows both edges, and 30 to 70
	// when it follows the high one alone. Otherwise it stays.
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
	// A copy, since FollowAxis() changes the frame in place and the growth is measured against the
	// old size.
	const BRect old = core.frame;
	const uint32 mode = core.resizingMode;
	FollowAxis(core.frame.left, core.frame.right, mode & B_FOLLOW_LEFT, mode & B_FOLLOW_RIGHT, dw);
	FollowAxis(core.frame.top, core.frame.bottom, mode & B_FOLLOW_TOP, mode & B_FOLLOW_BOTTOM, dh);
	const float grownWidth = core.frame.Width() - old.Width();
	const float grownHeight = core.frame.Height() - old.Height();
	// Children react to growth only, so a view that merely moved ends the walk here.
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
		// The limit counts bytes, and CutPoint() keeps the cut from splitting a character.
		fieldText.resize(CutPoint(fieldText, field.maxBytes));
		TextTyped(field, std::move(fieldText));
	}
	// One request after the loop covers all the changed fields.
	window.RequestSync();
}

}  // namespace

void TextTyped(TextCore& textView, std::string text)
{
	// A text never holds a NUL character: the window reads it as a C string.
	std::erase(text, '\0');
	// Compared after the NULs are gone, so text that differs only by them counts as unchanged and
	// sends no notification.
	if (textView.view == nullptr || text == textView.text)
		return;
	// Text and generation are both updated before TextChanged(), so whatever it triggers finds the
	// new state.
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
		// The cast relies on a field's parent being its text control.
		auto* into = static_cast<BTextControl*>(field.view->Parent());
		PasteSpread spread = window.pasteReader(text, into);
		// Once the reader has spread the text over fields, the paste is done, and the empty answer
		// tells the caller to insert nothing.
		if (!spread.fields.empty()) {
			SpreadOver(window, std::move(spread.fields));
			return std::nullopt;
		}
		text = std::move(spread.text);
	}
	// Applied to the reader's text, not the original. With room for 3 bytes, "abé" (4 bytes)
	// becomes "ab", as the third byte would split the é. Negative room leaves nothing.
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
	// A radio button is turned on before its message goes out, so a receiver that reads the value
	// finds it set.
	if (control.kind == ViewKind::RadioButton)
		clicked->SetValue(1);
	clicked->Invoke();
}

void MenuItemChosen(const MenuItemCore& item)
{
	if (item.item != nullptr && item.enabled)
		item.item->Invoke();
}

void RowsSelected(ColumnListCore& list, const std::vector<std::pair<int32, int32>>& ranges)
{
	if (list.view == nullptr)
		return;
	// The new selection is built in full first: rows outside the ranges end up deselected, and
	// overlapping ranges do no harm.
	std::vector<bool> selected(list.rows.size(), false);
	for (const auto& [first, last] : ranges) {
		// A range may overrun the list at either end: -2 to 1 selects rows 0 and 1.
		for (int32 row = std::max(first, 0); row <= last && list.HasRow(row); row++)
			selected[static_cast<std::size_t>(row)] = true;
	}
	bool changed = false;
	for (std::size_t row = 0; row < list.rows.size(); row++) {
		// Compare before overwriting the old state; one differing row is enough to make the change
		// count.
		changed = changed || list.rows[row].selected != selected[row];
		list.rows[row].selected = selected[row];
	}
	// Selecting the same rows again sends no message.
	if (changed)
		list.Notify(list.selectionMessage, list.focusRow);
}

void CellFocused(ColumnListCore& list, int32 row, int32 column)
{
	if (list.view == nullptr || !list.HasRow(row))
		return;
	list.focusRow = row;
	list.focusColumn = column;
}

void RowInvoked(ColumnListCore& list, int32 row)
{
	if (list.view != nullptr && list.HasRow(row))
		list.Notify(list.invocationMessage, row);
}

void CellEditRequested(WindowCore& window, ColumnListCore& list, int32 row, int32 column)
{
	if (list.view == nullptr)
		return;
	list.BeginEdit(row, column);
	window.RequestSync();
}

void CellTyped(ColumnListCore& list, std::string text)
{
	// Text that arrives when no edit is active is dropped.
	if (list.view != nullptr && list.edit.active)
		list.EditChanged(std::move(text));
}

void CellEditEnded(WindowCore& window, ColumnListCore& list, bool accept)
{
	if (list.view == nullptr)
		return;
	list.EndEdit(accept);
	window.RequestSync();
}

void FocusMoved(WindowCore& window, ViewCore& view)
{
	if (view.view == nullptr)
		return;
	// A text control's field takes the focus for its control.
	BView* focus = view.kind == ViewKind::TextField ? view.view->Parent() : view.view;
	// Stores the core of the control itself, not of its inner field.
	window.focus = Access::Core(*focus).get();
}

void ShortcutPressed(WindowCore& window, std::size_t index)
{
	if (window.window == nullptr || index >= window.shortcuts.size())
		return;
	const Shortcut& shortcut = window.shortcuts[index];
	// The shortcut holds its target weakly: if the target is gone, the key does nothing. The
	// message is copied so that the shortcut can send it again.
	if (std::shared_ptr<LooperCore> target = shortcut.target.lock())
		target->Post(std::make_unique<BMessage>(*shortcut.message));
}

void FilesDropped(WindowCore& window, const std::vector<std::string>& paths)
{
	auto dropped = std::make_unique<BMessage>(B_SIMPLE_DATA);
	for (const std::string& path : paths) {
		const BPath absolute(path.c_str());
		// A path that cannot be resolved is skipped without losing the others. The message is
		// posted even if no path is left.
		if (absolute.InitCheck() != B_OK)
			continue;
		const entry_ref ref(absolute.Path());
		dropped->AddRef("refs", &ref);
	}
	window.Post(std::move(dropped));
}

void KeyPressed(WindowCore& window, std::string bytes)
{
	auto key = std::make_unique<BMessage>(B_KEY_DOWN);
	key->AddString("bytes", bytes.c_str());
	window.Post(std::move(key));
}

void CloseRequested(WindowCore& window)
{
	window.Post(std::make_unique<BMessage>(B_QUIT_REQUESTED));
}

void FrameChanged(WindowCore& window, BRect frame)
{
	// Both differences must be taken before the stored frame is replaced.
	const float dw = frame.Width() - window.frame.Width();
	const float dh = frame.Height() - window.frame.Height();
	window.frame = frame;
	// A pure move only records the new frame, as the views' layout depends on size alone.
	if (window.window == nullptr || (dw == 0 && dh == 0))
		return;
	for (BView* child : Access::Children(*window.window))
		FollowParent(*child, dw, dh);
	window.RequestSync();
}

}  // namespace kit::input
