// SPDX-License-Identifier: MIT
#include "AppCore.h"

#include <Autolock.h>
#include <AppDefs.h>
#include <Looper.h>
#include <Message.h>

#include <algorithm>

#include "AppPlatform.h"

namespace kit {

// Keeps the application's window list and loop threads under fMutex, and drains its message queue
// on the GUI thread. A post into an empty queue leads to Wake(), which queues DispatchQueued()
// there; that hands messages to the looper one by one under its lock. AdoptLoopThread() joins
// threads whose loops have ended, JoinLoopThreads() the rest.
AppCore::AppCore(const char* signature) : signature(signature != nullptr ? signature : "")
{
	queue.Start();
}

std::unique_ptr<BMessage> AppCore::ArgvMessage(const std::string& cwd,
	const std::vector<std::string>& arguments)
{
	auto message = std::make_unique<BMessage>(B_ARGV_RECEIVED);
	message->AddString("cwd", cwd.c_str());
	for (const std::string& argument : arguments)
		message->AddString("argv", argument.c_str());
	return message;
}

void AppCore::AddWindow(BWindow* window, std::shared_ptr<LooperCore> core)
{
	std::lock_guard hold(fMutex);
	fWindows.push_back({window, std::move(core)});
}

void AppCore::RemoveWindow(const LooperCore* core)
{
	std::lock_guard hold(fMutex);
	std::erase_if(fWindows, [&](const Window& entry) { return entry.core.get() == core; });
}

std::vector<AppCore::Window> AppCore::Windows()
{
	std::lock_guard hold(fMutex);
	return fWindows;
}

int32 AppCore::CountWindows()
{
	std::lock_guard hold(fMutex);
	return static_cast<int32>(fWindows.size());
}

BWindow* AppCore::WindowAt(int32 index)
{
	std::lock_guard hold(fMutex);
	if (index < 0 || index >= static_cast<int32>(fWindows.size()))
		return nullptr;
	return fWindows[static_cast<std::size_t>(index)].window;
}

void AppCore::AdoptLoopThread(std::thread thread, std::shared_ptr<LooperCore> window)
{
	std::vector<LoopThread> ended;
	{
		std::lock_guard hold(fMutex);
		// Running loops move to the front and ended ones to the back, so the tail can be moved out
		// and joined after fMutex is released.
		auto firstEnded = std::partition(fLoopThreads.begin(), fLoopThreads.end(),
			[](LoopThread& entry) { return !entry.window->LoopEnded(); });
		std::move(firstEnded, fLoopThreads.end(), std::back_inserter(ended));
		fLoopThreads.erase(firstEnded, fLoopThreads.end());
		fLoopThreads.push_back({std::move(thread), std::move(window)});
	}
	// Their loops have ended: joining only waits for them to return.
	for (LoopThread& entry : ended)
		entry.thread.join();
}

void AppCore::JoinLoopThreads()
{
	std::vector<LoopThread> threads;
	{
		std::lock_guard hold(fMutex);
		// Swapping the list out lets the joins run without fMutex, so a thread that is still
		// ending can use the window list.
		threads.swap(fLoopThreads);
	}
	for (LoopThread& entry : threads)
		entry.thread.join();
}

void AppCore::Wake()
{
	// The work may run after the core is gone; a weak pointer turns it into a no-op then.
	platform::PostToGuiThread([weak = weak_from_this()] {
		if (std::shared_ptr<AppCore> core = weak.lock())
			core->DispatchQueued();
	});
}

void AppCore::DispatchQueued()
{
	// One at a time, so that a Quit() drops what is still queued behind it.
	while (std::unique_ptr<BMessage> message = queue.TakeNext()) {
		{
			BAutolock autolock(lock);
			if (looper != nullptr) {
				current = message.get();
				looper->DispatchMessage(message.get());
				current = nullptr;
			}
		}
		// Reported even when the looper was null, or the activity count would never return to
		// zero.
		queue.Done();
	}
}

}  // namespace kit
