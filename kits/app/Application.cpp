// SPDX-License-Identifier: MIT
#include "Application.h"

#include <AppDefs.h>
#include <Autolock.h>
#include <Message.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "AppCore.h"
#include "AppPlatform.h"

BApplication* be_app = nullptr;

namespace {

// Asks one window to quit and waits for its answer: true once it has quit. Called on the GUI
// thread, which may wait for a window; the window's thread never waits for it.
bool AskToQuit(kit::LooperCore& window)
{
	uint32 refusals = 0;
	{
		BAutolock autolock(window.lock);
		if (window.looper == nullptr)
			return true;
		if (!window.loopStarted) {
			// No loop to ask yet: ask here, with the window locked. Quit() takes the lock along.
			if (!window.looper->QuitRequested())
				return false;
			window.looper->Quit();
			return true;
		}
		refusals = window.QuitRefusals();
		window.Post(std::make_unique<BMessage>(B_QUIT_REQUESTED));
	}
	return window.WaitForQuitAnswer(refusals);
}

// The process's command line, as the system keeps it.
std::vector<std::string> CommandLine()
{
	std::ifstream file("/proc/self/cmdline", std::ios::binary);
	const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
	std::vector<std::string> arguments;
	for (std::size_t start = 0; start < all.size();) {
		const std::size_t end = std::min(all.find('\0', start), all.size());
		arguments.push_back(all.substr(start, end - start));
		start = end + 1;
	}
	return arguments;
}

std::string CurrentFolder()
{
	std::vector<char> folder(4096);
	while (getcwd(folder.data(), folder.size()) == nullptr && errno == ERANGE)
		folder.resize(folder.size() * 2);
	return folder.data();
}

}  // namespace

BApplication::BApplication(const char* signature) :
	BApplication(std::make_shared<kit::AppCore>(signature))
{
}

BApplication::BApplication(std::shared_ptr<kit::AppCore> core) :
	BLooper(core),
	fCore(std::move(core))
{
	if (be_app != nullptr) {
		std::fprintf(stderr, "%s: there can be only one BApplication.\n",
			program_invocation_short_name);
		std::abort();
	}
	be_app = this;
	fCore->arguments = CommandLine();
	fCore->cwd = CurrentFolder();
	kit::platform::OpenSession(*fCore);
	if (fCore->arguments.size() > 1)
		fCore->Post(kit::AppCore::ArgvMessage(fCore->cwd, fCore->arguments));
}

BApplication::~BApplication()
{
	// Windows still open go without being asked, most recent first, each with its lock.
	std::vector<kit::AppCore::Window> windows = fCore->Windows();
	for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
		BAutolock autolock(window->core->lock);
		delete window->core->looper;
	}
	fCore->JoinLoopThreads();
	kit::platform::CloseSession();
	be_app = nullptr;
}

thread_id BApplication::Run()
{
	kit::platform::RunEventLoop();
	return static_cast<thread_id>(gettid());
}

void BApplication::Quit()
{
	// What was still queued was meant for an application that is going away.
	fCore->queue.DropPending();
	kit::platform::ExitEventLoop();
}

bool BApplication::QuitRequested()
{
	std::vector<kit::AppCore::Window> windows = fCore->Windows();
	for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
		if (!AskToQuit(*window->core))
			return false;
	}
	return true;
}

void BApplication::ArgvReceived(int32, char**) {}

void BApplication::RefsReceived(BMessage*) {}

void BApplication::DispatchMessage(BMessage* message)
{
	switch (message->what) {
		case B_ARGV_RECEIVED: {
			std::vector<char*> argv;
			const char* argument = nullptr;
			for (int32 index = 0; message->FindString("argv", index, &argument) == B_OK; index++)
				argv.push_back(const_cast<char*>(argument));
			const auto argc = static_cast<int32>(argv.size());
			argv.push_back(nullptr);
			ArgvReceived(argc, argv.data());
			break;
		}
		case B_REFS_RECEIVED:
			RefsReceived(message);
			break;
		default:
			BLooper::DispatchMessage(message);
			break;
	}
}

int32 BApplication::CountWindows() const
{
	return fCore->CountWindows();
}

BWindow* BApplication::WindowAt(int32 index) const
{
	return fCore->WindowAt(index);
}
