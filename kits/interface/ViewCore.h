// SPDX-License-Identifier: MIT
// The state of a view that its mirror, the Qt widget on the GUI thread, reads. A view owns its
// core and shares it with the mirror, so the mirror can tell a view that is gone. Once the view is
// in a window, its core is written and read only with the window's lock held.
#ifndef KIT_VIEW_CORE_H
#define KIT_VIEW_CORE_H

#include <GraphicsDefs.h>
#include <Rect.h>

#include <optional>
#include <string>

class BView;

namespace kit {

class Canvas;
class ViewPeer;

enum class ViewKind {
	Plain,   // a BView: its view colour, then its Draw()
	Button,  // the platform's push button, drawn through Draw()
	RadioButton,
	TextControl,  // a label left of its field
	TextField,    // the one-line field of a text control
	TextArea,     // a text view of its own
	StringView,
	MenuBar,
	ColumnListView,
};

struct ViewCore {
	ViewCore(ViewKind kind, BView* view, BRect frame, uint32 resizingMode, uint32 flags);
	virtual ~ViewCore() = default;
	ViewCore(const ViewCore&) = delete;
	ViewCore& operator=(const ViewCore&) = delete;

	// Plain views and text areas paint their view colour; controls show their parent through.
	bool FillsBackground() const { return kind == ViewKind::Plain || kind == ViewKind::TextArea; }

	// The frame in the parent's coordinates, as the mirror shows it.
	BRect frame;
	// Set before the view is in a window: a text control makes its text view its field.
	ViewKind kind;
	BView* view;  // null once the view is destroyed
	uint32 resizingMode;
	uint32 flags;
	rgb_color viewColor;
	std::optional<BRect> invalid;  // the part to repaint, in the view's coordinates

	ViewPeer* peer = nullptr;  // the mirror, on the Qt side; GUI thread only
	Canvas* canvas = nullptr;  // set while the GUI thread paints this view
};

struct ControlCore : ViewCore {
	using ViewCore::ViewCore;
	std::string label;
	int32 value = 0;
};

struct TextControlCore : ControlCore {
	using ControlCore::ControlCore;
	float divider = 0;
};

struct TextCore : ViewCore {
	using ViewCore::ViewCore;
	std::string text;
	uint64 generation = 0;  // counts every change of the text, typed or written
	int32 maxBytes = INT32_MAX;
	bool editable = true;
	bool selectable = true;
	bool upperCase = false;  // letters typed or pasted go in upper case
	BRect textRect;
};

// The longest start of text of at most max bytes that ends between two characters as the user
// sees them: never inside a UTF-8 sequence, nor before what belongs to the character before it
// (a combining accent, a variation selector, an emoji's skin tone, a joiner and what it joins, the
// second half of a flag).
std::size_t CutPoint(const std::string& text, int32 max);

struct StringCore : ViewCore {
	using ViewCore::ViewCore;
	std::string text;
};

}  // namespace kit

#endif  // KIT_VIEW_CORE_H
