// SPDX-License-Identifier: MIT
// A view: a rectangle of a window that draws itself and holds child views. Frames are in the
// parent's coordinates (see Rect.h for how edges count). A view is freed with its parent, and a
// window frees all its views. Changing a view that is in a window takes the window's lock.
#ifndef VIEW_H
#define VIEW_H

#include <Font.h>
#include <GraphicsDefs.h>
#include <InterfaceDefs.h>
#include <Rect.h>

#include <memory>
#include <string>
#include <vector>

class BBitmap;
class BWindow;

namespace kit {
struct Access;
struct ViewCore;
}  // namespace kit

class BView {
public:
	BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
	virtual ~BView();
	BView(const BView&) = delete;
	BView& operator=(const BView&) = delete;

	void AddChild(BView* child);
	int32 CountChildren() const;
	BView* ChildAt(int32 index) const;
	// This view or the first of its descendants, depth first, with that name.
	BView* FindView(const char* name) const;
	BView* Parent() const;
	BWindow* Window() const;
	const char* Name() const;

	void MoveTo(float x, float y);
	void MoveTo(BPoint where);
	BRect Bounds() const;
	BRect Frame() const;

	void SetViewColor(rgb_color color);
	void SetViewColor(uchar red, uchar green, uchar blue, uchar alpha = 255);

	void Invalidate();
	void Invalidate(BRect rect);
	// Called on the GUI thread, with the window locked, to draw the part updateRect (in the
	// view's coordinates). The drawing calls below draw only from inside Draw(); elsewhere they
	// ask for a repaint instead.
	virtual void Draw(BRect updateRect);
	void SetHighColor(rgb_color color);
	// where is the left end of the baseline.
	void DrawChar(char c, BPoint where);
	void DrawString(const char* text, BPoint where);
	void DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination);
	void GetFontHeight(font_height* height) const;

	bool LockLooper();
	void UnlockLooper();

	// A key of bytes pressed while the view has the focus, on the window's thread; see
	// B_KEY_DOWN. Which views report their keys is theirs to say (the column list view does).
	virtual void KeyDown(const char* bytes, int32 numBytes);

	virtual void MakeFocus(bool focused = true);
	bool IsFocus() const;

protected:
	// For the kit's own views, each with its kind of core.
	BView(std::shared_ptr<kit::ViewCore> core, const char* name);

private:
	friend struct kit::Access;
	friend class BWindow;

	void SetWindow(BWindow* window);
	void RemoveSelf();

	std::shared_ptr<kit::ViewCore> fCore;
	std::string fName;
	BView* fParent = nullptr;
	BWindow* fWindow = nullptr;
	std::vector<BView*> fChildren;
	rgb_color fHighColor = {0, 0, 0, 255};
};

#endif  // VIEW_H
