// SPDX-License-Identifier: MIT
#include "Window.h"

#include <AppDefs.h>
#include <Application.h>
#include <Autolock.h>
#include <Message.h>
#include <TextControl.h>
#include <TextView.h>
#include <View.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>

#include "Input.h"
#include "KitAccess.h"
#include "StateChange.h"
#include "ViewCore.h"

namespace {

// Runs a window as a looper whose state sits in a shared core, so the loop thread and the GUI
// thread can still hold that state when the window object is gone. Construction registers the
// window with the application, and the first Show() starts the loop thread, which takes messages
// in batches and dispatches each one under the window's lock. Changes to what is shown are written
// to the core first and then followed by a sync request. The destructor clears the core's window
// pointer, which the loop tests before each message.
kit::AppCore& TheApp()
{
	if (be_app == nullptr) {
		std::fprintf(stderr, "%s: a window needs the BApplication object.\n",
			program_invocation_short_name);
		std::abort();
	}
	return *kit::Access::Core(*be_app);
}

}  // namespace

BWindow::BWindow(BRect frame, const char* title, window_type type, uint32 flags, uint32) :
	BWindow(std::make_shared<kit::WindowCore>(frame, title, type, flags))
{
}

// The base is initialised before fCore, so it gets its copy of the pointer before the move empties
// the parameter.
BWindow::BWindow(std::shared_ptr<kit::WindowCore> core) : BLooper(core), fCore(std::move(core))
{
	fCore->window = this;
	TheApp().AddWindow(this, fCore);
}

BWindow::~BWindow()
{
	BAutolock autolock(fCore->lock);
	// This ends only if each view's destructor takes the view out of fChildren; the list is read
	// afresh on every turn.
	while (!fChildren.empty())
		delete fChildren.back();
	fCore->window = nullptr;
	fCore->queue.Close();
	TheApp().RemoveWindow(fCore.get());
	fCore->RequestSync();
}

// Showing and hiding a running window take no lock: a window that shows its owner while the
// owner is busy with it (a converter window quitting, say) does not wait for it, and two windows
// that show each other cannot deadlock. Only the first Show(), which starts the loop, locks.
void BWindow::Show()
{
	if (!fCore->loopStarted)
		StartLoop();
	fCore->hidden = false;
	fCore->RequestSync();
}

void BWindow::Hide()
{
	fCore->hidden = true;
	fCore->RequestSync();
}

void BWindow::StartLoop()
{
	BAutolock autolock(fCore->lock);
	// Show() tests the flag without the lock, so another thread may have started the loop while
	// this one waited. The second test keeps it to one thread per window.
	if (fCore->loopStarted)
		return;
	fCore->queue.Start();
	// The thread gets its own shared pointer, so the core stays valid for RunLoop() after the
	// window is deleted.
	std::thread loop(&BWindow::RunLoop, fCore);
	// The new thread needs the lock held here before it can dispatch, so loopThread is set before
	// the first handler runs.
	fCore->loopThread = loop.get_id();
	fCore->loopStarted = true;
	TheApp().AdoptLoopThread(std::move(loop), fCore);
}

bool BWindow::IsHidden() const
{
	return fCore->hidden;
}

void BWindow::RunLoop(std::shared_ptr<kit::WindowCore> core)
{
	// An empty batch ends the loop.
	for (kit::MessageBatch batch = core->queue.WaitAndTakeAll(); !batch.empty();
		 batch = core->queue.WaitAndTakeAll()) {
		for (std::unique_ptr<BMessage>& message : batch) {
			{
				BAutolock autolock(core->lock);
				// Once the window is freed, what it had queued is dropped.
				if (core->window != nullptr)
					Dispatch(*core, message.get());
			}
			if (core->queue.Done())
				core->ReplayHeldInputLater();
		}
	}
	core->NoteLoopEnded();
}

void BWindow::Dispatch(kit::WindowCore& core, BMessage* message)
{
	core.current = message;
	try {
		core.window->DispatchMessage(message);
	} catch (const kit::LooperQuit&) {
		// Quit() threw to get here, so the handler's frames are already unwound when the window is
		// deleted. RunLoop() still holds the core, which keeps the line after the catch valid.
		delete core.window;
	}
	core.current = nullptr;
}

void BWindow::Quit()
{
	// Keeps the core, and the lock in it, alive past the delete below.
	std::shared_ptr<kit::WindowCore> core = fCore;
	core->lock.Lock();
	if (core->OnLoopThread()) {
		// Undoes only the Lock() above; the hold taken by RunLoop() goes when its autolock does.
		core->lock.Unlock();
		throw kit::LooperQuit{};
	}
	delete this;
	// The caller's own hold goes too, since it has no window left to unlock: a caller that locked
	// once has two holds released here.
	core->lock.ReleaseAllHolds();
}

bool BWindow::QuitRequested()
{
	return true;
}

void BWindow::MessageReceived(BMessage* message)
{
	if (message->what == B_SIMPLE_DATA && message->CountItems("refs", B_REF_TYPE) > 0 &&
		be_app != nullptr) {
		// The message still belongs to the loop's batch, so a copy is relabelled and posted.
		BMessage refs(*message);
		refs.what = B_REFS_RECEIVED;
		be_app->PostMessage(&refs);
		return;
	}
	BLooper::MessageReceived(message);
}

void BWindow::DispatchMessage(BMessage* message)
{
	const char* bytes = nullptr;
	// A B_KEY_DOWN without "bytes" takes the ordinary path; one with them is dropped when no view
	// has the focus.
	if (message->what != B_KEY_DOWN || message->FindString("bytes", &bytes) != B_OK) {
		BLooper::DispatchMessage(message);
		return;
	}
	if (BView* focus = CurrentFocus())
		focus->KeyDown(bytes, static_cast<int32>(std::strlen(bytes)));
}

void BWindow::AddChild(BView* child)
{
	// A view that already has a parent or a window is left alone, or two owners would delete it.
	// Once added, it is deleted with the window.
	if (child == nullptr || child->fParent != nullptr || child->fWindow != nullptr)
		return;
	BAutolock autolock(fCore->lock);
	fChildren.push_back(child);
	child->SetWindow(this);
	fCore->RequestSync();
}

int32 BWindow::CountChildren() const
{
	return static_cast<int32>(fChildren.size());
}

BView* BWindow::ChildAt(int32 index) const
{
	if (index < 0 || index >= CountChildren())
		return nullptr;
	return fChildren[static_cast<std::size_t>(index)];
}

BView* BWindow::FindView(const char* name) const
{
	for (BView* child : fChildren) {
		if (BView* found = child->FindView(name))
			return found;
	}
	return nullptr;
}

void BWindow::AddShortcut(uint32 key, uint32 modifiers, BMessage* message, BLooper* target)
{
	AddShortcut("", key, modifiers, message, target, {});
}

void BWindow::AddFieldCommand(const char* label, uint32 key, uint32 modifiers, BMessage* message,
	std::function<bool()> available)
{
	AddShortcut(label, key, modifiers, message, nullptr, std::move(available));
}

void BWindow::AddShortcut(const char* label, uint32 key, uint32 modifiers, BMessage* message,
	BLooper* target, std::function<bool()> available)
{
	// Takes ownership first, so the message is freed on every way out.
	std::unique_ptr<BMessage> owned(message);
	if (owned == nullptr)
		return;
	BAutolock autolock(fCore->lock);
	fCore->shortcuts.push_back({key, modifiers, std::move(owned),
		kit::Access::LooperCoreOf(target != nullptr ? *target : *this), label,
		std::move(available)});
	fCore->RequestSync();
}

void BWindow::SetPasteReader(PasteReader reader)
{
	BAutolock autolock(fCore->lock);
	fCore->pasteReader = std::move(reader);
}

void BWindow::PasteInto(BTextControl* field, const char* text)
{
	BAutolock autolock(fCore->lock);
	kit::TextCore& core = kit::Access::CoreAs<kit::TextCore>(*field->TextView());
	// Only a text handed back is typed into this field; with no value that step is skipped, and
	// the sync is requested either way.
	if (std::optional<std::string> typed =
			kit::input::TextPasted(*fCore, core, text, core.maxBytes))
		kit::input::TextTyped(core, std::move(*typed));
	fCore->RequestSync();
}

BRect BWindow::Bounds() const
{
	// A frame of (100, 100, 300, 250) gives (0, 0, 200, 150).
	return BRect(0, 0, fCore->frame.Width(), fCore->frame.Height());
}

BRect BWindow::Frame() const
{
	return fCore->frame;
}

const char* BWindow::Title() const
{
	return fCore->title.c_str();
}

void BWindow::SetTitle(const char* title)
{
	BAutolock autolock(fCore->lock);
	fCore->title = title != nullptr ? title : "";
	fCore->RequestSync();
}

BView* BWindow::CurrentFocus() const
{
	return fCore->focus != nullptr ? fCore->focus->view : nullptr;
}
