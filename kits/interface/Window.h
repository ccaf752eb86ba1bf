// A window: a looper whose loop runs on a thread of its own, started by the first Show(), and the
// views it holds. Its frame is the content area in screen coordinates. Handlers run with the
// window locked; any other thread locks it before touching the window or its views, except
// for Show() and Hide(), which any thread may call as they are.
#ifndef WINDOW_H
#define WINDOW_H

#include <InterfaceDefs.h>
#include <Looper.h>
#include <Rect.h>

#include <vector>

class BView;

namespace kit {
class WindowCore;
}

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
	void MessageReceived(BMessage* message) override;

	void AddChild(BView* child);
	int32 CountChildren() const;
	BView* ChildAt(int32 index) const;
	BView* FindView(const char* name) const;

	BRect Bounds() const;
	BRect Frame() const;
	const char* Title() const;
	BView* CurrentFocus() const;

private:
	friend struct kit::Access;
	friend class BView;

	explicit BWindow(std::shared_ptr<kit::WindowCore> core);
	void StartLoop();
	static void RunLoop(std::shared_ptr<kit::WindowCore> core);
	static void Dispatch(kit::WindowCore& core, BMessage* message);

	std::shared_ptr<kit::WindowCore> fCore;
	std::vector<BView*> fChildren;
};

#endif  // WINDOW_H
