#ifndef VARKEL_H
#define VARKEL_H

#include <Application.h>

#include <memory>

class BFilePanel;
class GGWin;

// The application: creates the launcher and shows it. The launcher frees itself when it quits.
// Files named on the command line, handed over by a later start, chosen with Ctrl+O in any window
// or dropped on one reach RefsReceived().
class Varkel : public BApplication {
public:
	Varkel();
	~Varkel() override;

	void ArgvReceived(int32 argc, char** argv) override;
	// Opens a cheat window for each file; a file that is no cheat file is said so.
	void RefsReceived(BMessage* message) override;
	void MessageReceived(BMessage* message) override;

private:
	GGWin* launcher;
	std::unique_ptr<BFilePanel> openPanel;
};

#endif
