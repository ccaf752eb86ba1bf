// SPDX-License-Identifier: MIT
// The application: one per process, its message loop on the main thread, which is also the GUI
// thread. Its default answer to B_QUIT_REQUESTED asks every window to quit, most recently created
// first, waits for each, and then ends Run().
#ifndef APPLICATION_H
#define APPLICATION_H

#include <Looper.h>

class BWindow;

namespace kit {
class AppCore;
struct AppAccess;
}  // namespace kit

class BApplication : public BLooper {
public:
	// Opens the display (a process without one prints why and exits with status 1). An
	// executable whose resources ask for single launch, started while another instance of it
	// runs for the same user, hands that instance its command line (when it has arguments),
	// brings the instance's windows to the front and exits with status 0. Otherwise a command line
	// with arguments reaches ArgvReceived() once Run() runs.
	BApplication(const char* signature);
	virtual ~BApplication();

	virtual thread_id Run();
	void Quit() override;
	// Asks each window to quit, most recently created first; false as soon as one refuses.
	bool QuitRequested() override;

	// The command line of this start or of a later one handed over (argv[0] the program); the
	// folder its paths are relative to is the current message's "cwd".
	virtual void ArgvReceived(int32 argc, char** argv);
	// Files to open: the message's "refs".
	virtual void RefsReceived(BMessage* message);
	// B_ARGV_RECEIVED goes to ArgvReceived(), B_REFS_RECEIVED to RefsReceived().
	void DispatchMessage(BMessage* message) override;

	int32 CountWindows() const;
	BWindow* WindowAt(int32 index) const;

private:
	friend struct kit::AppAccess;

	explicit BApplication(std::shared_ptr<kit::AppCore> core);

	std::shared_ptr<kit::AppCore> fCore;
};

extern BApplication* be_app;

#endif  // APPLICATION_H
