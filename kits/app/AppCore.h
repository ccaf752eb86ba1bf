// SPDX-License-Identifier: MIT
// The application's shared core: its message queue, drained on the GUI thread, the list of
// windows in the order they were created, and the threads of their loops. The application knows
// a window as a looper with a loop of its own; the Interface Kit adds and removes them.
#ifndef KIT_APP_CORE_H
#define KIT_APP_CORE_H

#include <string>
#include <thread>
#include <vector>

#include "LooperCore.h"

class BWindow;

namespace kit {

class AppCore : public LooperCore, public std::enable_shared_from_this<AppCore> {
public:
	struct Window {
		BWindow* window;
		std::shared_ptr<LooperCore> core;  // its looper is the window, null once it is freed
	};

	explicit AppCore(const char* signature);

	void AddWindow(BWindow* window, std::shared_ptr<LooperCore> core);
	void RemoveWindow(const LooperCore* core);
	// The windows alive now, in the order they were created.
	std::vector<Window> Windows();
	int32 CountWindows();
	BWindow* WindowAt(int32 index);

	// Keeps a window's loop thread until it is joined; threads whose loops have ended are joined
	// here too, so that they do not pile up.
	void AdoptLoopThread(std::thread thread, std::shared_ptr<LooperCore> window);
	// Waits for every loop thread. GUI thread only.
	void JoinLoopThreads();

	// Handles the queued messages. GUI thread only.
	void DispatchQueued();

	// The message that hands a start's command line to the application: B_ARGV_RECEIVED.
	static std::unique_ptr<BMessage> ArgvMessage(const std::string& cwd,
		const std::vector<std::string>& arguments);

	const std::string signature;
	// This process's command line (the program first) and the folder it started in.
	std::vector<std::string> arguments;
	std::string cwd;

protected:
	void Wake() override;

private:
	struct LoopThread {
		std::thread thread;
		std::shared_ptr<LooperCore> window;
	};

	std::mutex fMutex;
	std::vector<Window> fWindows;
	std::vector<LoopThread> fLoopThreads;
};

}  // namespace kit

#endif  // KIT_APP_CORE_H
