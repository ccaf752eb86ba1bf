// SPDX-License-Identifier: MIT
#include "View.h"

#include <Window.h>

#include <algorithm>
#include <cstring>

#include "FontMetrics.h"
#include "InterfacePlatform.h"
#include "StateChange.h"

using kit::StateChange;

// Maintains the tree of views and writes into each view's core what its mirror shows. AddChild()
// links a child and passes the window down its subtree, and the destructor undoes those links.
// Setters of the core's state hold a StateChange, which asks for a sync when it ends. A drawing
// call that finds the view is not being painted turns into Invalidate().
BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags) :
	BView(std::make_shared<kit::ViewCore>(kit::ViewKind::Plain, this, frame, resizingMode, flags),
		name)
{
}

BView::BView(std::shared_ptr<kit::ViewCore> core, const char* name) :
	fCore(std::move(core)),
	fName(name != nullptr ? name : "")
{
}

BView::~BView()
{
	// The change remembers the window, so the lock is held until the children are gone and this
	// view is unlinked.
	StateChange change(*this);
	// Each child's destructor erases it from fChildren through RemoveSelf(), so the list shrinks
	// until the loop ends. Iterating over the list instead would break as it changes.
	while (!fChildren.empty())
		delete fChildren.back();
	RemoveSelf();
	fCore->view = nullptr;
}

void BView::RemoveSelf()
{
	if (fWindow != nullptr) {
		kit::WindowCore& window = *kit::Access::Core(*fWindow);
		// The window's focus is a plain pointer to a core and must not outlast the view.
		if (window.focus == fCore.get())
			window.focus = nullptr;
	}
	// A view without a parent but with a window stands in the window's own list.
	if (fParent != nullptr)
		std::erase(fParent->fChildren, this);
	else if (fWindow != nullptr)
		std::erase(fWindow->fChildren, this);
}

void BView::AddChild(BView* child)
{
	// A view that already has a place is left there, not moved, so two owners cannot both free it.
	if (child == nullptr || child->fParent != nullptr || child->fWindow != nullptr)
		return;
	StateChange change(*this);
	child->fParent = this;
	fChildren.push_back(child);
	child->SetWindow(fWindow);
}

void BView::SetWindow(BWindow* window)
{
	fWindow = window;
	// A subtree may be built before it is in a window, so the window has to reach all its levels.
	for (BView* child : fChildren)
		child->SetWindow(window);
}

int32 BView::CountChildren() const
{
	return static_cast<int32>(fChildren.size());
}

BView* BView::ChildAt(int32 index) const
{
	if (index < 0 || index >= CountChildren())
		return nullptr;
	return fChildren[static_cast<std::size_t>(index)];
}

BView* BView::FindView(const char* name) const
{
	if (name == nullptr)
		return nullptr;
	if (fName == name)
		return const_cast<BView*>(this);
	for (BView* child : fChildren) {
		if (BView* found = child->FindView(name))
			return found;
	}
	return nullptr;
}

BView* BView::Parent() const
{
	return fParent;
}

BWindow* BView::Window() const
{
	return fWindow;
}

const char* BView::Name() const
{
	return fName.c_str();
}

void BView::MoveTo(float x, float y)
{
	MoveTo(BPoint(x, y));
}

void BView::MoveTo(BPoint where)
{
	StateChange change(*this);
	fCore->frame.OffsetTo(where);
}

BRect BView::Bounds() const
{
	// The size comes from the frame, the origin is always 0: a frame of (10, 20, 109, 39) gives
	// (0, 0, 99, 19).
	return BRect(0, 0, fCore->frame.Width(), fCore->frame.Height());
}

BRect BView::Frame() const
{
	return fCore->frame;
}

void BView::SetViewColor(rgb_color color)
{
	StateChange change(*this);
	fCore->viewColor = color;
	fCore->invalid = Bounds();
}

void BView::SetViewColor(uchar red, uchar green, uchar blue, uchar alpha)
{
	SetViewColor(rgb_color{red, green, blue, alpha});
}

void BView::Invalidate()
{
	Invalidate(Bounds());
}

void BView::Invalidate(BRect rect)
{
	StateChange change(*this);
	// One rectangle holds all pending repaints: (0, 0, 9, 9) and then (20, 20, 29, 29) become (0,
	// 0, 29, 29), gap included.
	fCore->invalid = fCore->invalid ? *fCore->invalid | rect : rect;
}

void BView::Draw(BRect) {}

void BView::SetHighColor(rgb_color color)
{
	fHighColor = color;
}

void BView::DrawChar(char c, BPoint where)
{
	if (!kit::platform::DrawChar(*fCore, c, where, fHighColor))
		Invalidate();
}

void BView::DrawString(const char* text, BPoint where)
{
	if (text != nullptr && !kit::platform::DrawString(*fCore, text, where, fHighColor))
		Invalidate();
}

void BView::DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination)
{
	// A bitmap's extent is known, so only its destination is repainted, where text repaints the
	// whole view.
	if (bitmap != nullptr && !kit::platform::DrawBitmap(*fCore, *bitmap, source, destination))
		Invalidate(destination);
}

void BView::GetFontHeight(font_height* height) const
{
	const kit::FontMetrics& font = kit::platform::PlainFont();
	*height = font_height{font.ascent, font.descent, font.leading};
}

bool BView::LockLooper()
{
	// False without a window; only a successful lock is to be paired with UnlockLooper().
	return fWindow != nullptr && fWindow->Lock();
}

void BView::UnlockLooper()
{
	if (fWindow != nullptr)
		fWindow->Unlock();
}

void BView::KeyDown(const char*, int32) {}

void BView::MakeFocus(bool focused)
{
	if (fWindow == nullptr)
		return;
	StateChange change(*this);
	kit::WindowCore& window = *kit::Access::Core(*fWindow);
	// Giving up the focus has no effect on another view that holds it.
	if (focused)
		window.focus = fCore.get();
	else if (window.focus == fCore.get())
		window.focus = nullptr;
	// Counted even if the focus stays the same, so a repeated request still shows.
	window.focusRequests++;
}

bool BView::IsFocus() const
{
	return fWindow != nullptr && kit::Access::Core(*fWindow)->focus == fCore.get();
}

namespace kit {

// A view starts opaque white until SetViewColor(), with no part marked for repainting.
ViewCore::ViewCore(ViewKind kind, BView* view, BRect frame, uint32 resizingMode, uint32 flags) :
	frame(frame),
	kind(kind),
	view(view),
	resizingMode(resizingMode),
	flags(flags),
	viewColor{255, 255, 255, 255}
{
}

}  // namespace kit
