// SPDX-License-Identifier: MIT
#ifndef VARKEL_H
#define VARKEL_H

#include <Application.h>

#include <Messenger.h>

#include <map>
#include <memory>
#include <string>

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
	// With cheat windows of unsaved changes, asks once what to do with them all.
	bool QuitRequested() override;
	// Opens a cheat window for each file; a file that is no cheat file is said so.
	void RefsReceived(BMessage* message) override;
	void MessageReceived(BMessage* message) override;

private:
	struct CheatDocument {
		BMessenger window;
		std::string name;
		bool unsaved = false;
	};

	void QuitAnswered(int32 which);

	GGWin* launcher;
	std::unique_ptr<BFilePanel> openPanel;
	// The cheat windows open, by the id each was given; on the application's thread only.
	std::map<int32, CheatDocument> cheatDocuments;
	int32 nextCheatId = 0;
	bool quitAnswered = false;
};

#endif
