// SPDX-License-Identifier: MIT
// A window: a looper whose loop runs on a thread of its own, started by the first Show(), and the
// views it holds. Its frame is the content area in screen coordinates. Handlers run with the
// window locked; any other thread locks it before touching the window or its views, except
// for Show() and Hide(), which any thread may call as they are.
#ifndef WINDOW_H
#define WINDOW_H

#include <InterfaceDefs.h>
#include <Looper.h>
#include <Rect.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class BTextControl;
class BView;

// Kit addition, which the platform never had: what a paste into one of a window's text fields
// becomes, either the fields to fill, each with its text as if the user typed it there, or, when
// there are none, the text that the field pasted into takes at its selection, cut to its limit.
struct PasteSpread {
	using Fields = std::vector<std::pair<BTextControl*, std::string>>;
	Fields fields;
	std::string text;
};

// Kit addition: reads a text pasted into the window's text control `into`. It runs on the GUI
// thread with the window locked, so it reads nothing but its arguments and the window's views.
using PasteReader = std::function<PasteSpread(std::string_view pasted, BTextControl* into)>;

namespace kit {
class WindowCore;
struct Access;
}  // namespace kit

class BWindow : public BLooper {
public:
	BWindow(BRect frame, const char* title, window_type type, uint32 flags,
		uint32 workspace = B_CURRENT_WORKSPACE);
	virtual ~BWindow();

	virtual void Show();
	virtual void Hide();
	bool IsHidden() const;

	// Ends the window's thread and frees the window with its views. On the window's own thread
	// it does not return; from another thread, call it with the window locked (the lock goes
	// with the window).
	void Quit() override;
	bool QuitRequested() override;
	// Files dropped on the window (B_SIMPLE_DATA with "refs") that the window does not take
	// itself go to the application as files to open (B_REFS_RECEIVED).
	void MessageReceived(BMessage* message) override;
	// B_KEY_DOWN goes to the focus view's KeyDown(); the rest as for any looper.
	void DispatchMessage(BMessage* message) override;

	void AddChild(BView* child);
	int32 CountChildren() const;
	BView* ChildAt(int32 index) const;
	BView* FindView(const char* name) const;

	// While the window is active, the key pressed with exactly these modifiers posts a copy of
	// message (owned) to target, the window itself when null.
	void AddShortcut(uint32 key, uint32 modifiers, BMessage* message, BLooper* target = nullptr);
	// Kit addition: a command of the window's text fields, a shortcut to the window that their
	// context menu also offers under label, disabled while available says it has nothing to do.
	// available runs on the GUI thread with the window locked, so it reads nothing but the
	// window's views.
	void AddFieldCommand(const char* label, uint32 key, uint32 modifiers, BMessage* message,
		std::function<bool()> available = {});

	// Kit addition: the window's paste reader. Without one, a field takes a paste as it comes,
	// cut to its limit.
	void SetPasteReader(PasteReader reader);
	// Kit addition: field, one of the window's, takes text in place of its own as if the user
	// selected all of it and pasted text there: through the paste reader, then as typed.
	void PasteInto(BTextControl* field, const char* text);

	BRect Bounds() const;
	BRect Frame() const;
	const char* Title() const;
	void SetTitle(const char* title);
	BView* CurrentFocus() const;

private:
	friend struct kit::Access;
	friend class BView;

	explicit BWindow(std::shared_ptr<kit::WindowCore> core);
	void StartLoop();
	static void RunLoop(std::shared_ptr<kit::WindowCore> core);
	static void Dispatch(kit::WindowCore& core, BMessage* message);
	void AddShortcut(const char* label, uint32 key, uint32 modifiers, BMessage* message,
		BLooper* target, std::function<bool()> available);

	std::shared_ptr<kit::WindowCore> fCore;
	std::vector<BView*> fChildren;
};

#endif  // WINDOW_H
