// SPDX-License-Identifier: MIT
#include "Varkel.h"

#include <AppDefs.h>
#include <Entry.h>
#include <FilePanel.h>
#include <Message.h>
#include <Path.h>
#include <QtOptions.h>

#include "CheatWindow.h"
#include "ConverterKeys.h"
#include "GGWin.h"
#include "ProgramOptions.h"
#include "Question.h"

// Runs the application from its start to its quit. Files to open come together in RefsReceived(),
// which gives each cheat window an id and an entry in cheatDocuments. The windows then report
// changes and closing by that id, and MessageReceived() keeps the entries current. Quitting with
// unsaved changes takes two passes: QuitRequested() asks and refuses, then QuitAnswered() passes
// the choice to the windows and posts the request again.
Varkel::Varkel() :
	BApplication("application/x-vnd.Varkel"),
	launcher(new GGWin(BRect(200, 200, 530, 280)))
{
	launcher->Show();
}

Varkel::~Varkel() = default;

// The files named, relative to the folder of the start that named them, as files to open.
void Varkel::ArgvReceived(int32 argc, char** argv)
{
	const char* cwd = nullptr;
	if (CurrentMessage() == nullptr || CurrentMessage()->FindString("cwd", &cwd) != B_OK)
		return;
	BMessage refs(B_REFS_RECEIVED);
	// A command line that FilesNamed() rejects yields no files, so refs stays empty and nothing
	// opens.
	for (const std::string& file : FilesNamed(argc, argv)) {
		const BPath path(cwd, file.c_str());
		if (path.InitCheck() != B_OK)
			continue;
		const entry_ref ref(path.Path());
		refs.AddRef("refs", &ref);
	}
	if (refs.CountItems("refs", B_REF_TYPE) > 0)
		RefsReceived(&refs);
}

void Varkel::RefsReceived(BMessage* message)
{
	entry_ref ref;
	for (int32 index = 0; message->FindRef("refs", index, &ref) == B_OK; index++) {
		std::string why;
		// The id is used up even when opening fails, so no later window shares it and a late
		// message cannot reach the wrong entry.
		const int32 id = nextCheatId++;
		if (CheatWindow* window = CheatWindow::Open(ref.path, why, id)) {
			cheatDocuments[id] = {BMessenger(window), BPath(&ref).Leaf()};
			window->Show();
			continue;
		}
		const char* name = BPath(&ref).Leaf();
		const std::string said = name + std::string(": ") + why;
		(new Question(name, said.c_str(), {"OK"}, BMessage(), this))->Show();
	}
}

namespace {

constexpr uint32 kQuitAnswer = 'vkqa';

// The values follow the order of the button labels in QuitRequested(), as Question answers with an
// index. Cancel stays last because Escape gives the last button.
enum QuitAnswer : int32 { kSaveAll, kDiscardAll, kCancelQuit };

}  // namespace

bool Varkel::QuitRequested()
{
	std::vector<std::string> unsaved;
	for (const auto& [id, document] : cheatDocuments) {
		if (document.unsaved)
			unsaved.push_back(document.name);
	}
	// After an answer the entries may still say unsaved, as the windows' reports can arrive later;
	// the flag keeps the question from coming up twice.
	if (!quitAnswered && !unsaved.empty()) {
		const std::string question = unsaved.size() == 1
			? "Save the changes to " + unsaved.front() + " before quitting?"
			: "Save the changes to " + std::to_string(unsaved.size()) + " files before quitting?";
		(new Question("Unsaved changes", question.c_str(), {"Save All", "Don't Save", "Cancel"},
			 BMessage(kQuitAnswer), this))
			->Show();
		return false;
	}
	// Cleared for each quit that goes ahead, so if a window refuses it, the next attempt asks
	// again.
	quitAnswered = false;
	return BApplication::QuitRequested();
}

// Each window saves or lets its changes go before the quit request reaches it, as its messages
// come in order; a window whose save does not go through asks again, and keeps the program open.
void Varkel::QuitAnswered(int32 which)
{
	if (which != kSaveAll && which != kDiscardAll)
		return;
	BMessage ask(
		which == kSaveAll ? CheatWindow::kSaveBeforeQuit : CheatWindow::kDiscardBeforeQuit);
	for (const auto& [id, document] : cheatDocuments) {
		if (document.unsaved)
			document.window.SendMessage(&ask);
	}
	quitAnswered = true;
	PostMessage(B_QUIT_REQUESTED);
}

void Varkel::MessageReceived(BMessage* message)
{
	int32 id = -1, which = -1;
	switch (message->what) {
		case CheatWindow::kUnsavedChanged:
			// The contains() check keeps operator[] from creating an entry for a window that has
			// already closed.
			if (message->FindInt32("id", &id) == B_OK && cheatDocuments.contains(id)) {
				const char* name = "";
				message->FindBool("unsaved", &cheatDocuments[id].unsaved);
				if (message->FindString("name", &name) == B_OK)
					cheatDocuments[id].name = name;
			}
			break;
		case CheatWindow::kClosed:
			if (message->FindInt32("id", &id) == B_OK)
				cheatDocuments.erase(id);
			break;
		case kQuitAnswer:
			if (message->FindInt32("which", &which) == B_OK)
				QuitAnswered(which);
			break;
		case kOpenFiles:
			// Created at the first request and kept for later ones.
			if (openPanel == nullptr)
				openPanel = std::make_unique<BFilePanel>(B_OPEN_PANEL);
			openPanel->Show();
			break;
		default:
			BApplication::MessageReceived(message);
			break;
	}
}

int main(int argc, char** argv)
{
	// Qt's options first, as every Qt application takes them; the rest are ours.
	argc = kit::TakeQtOptions(argc, argv);
	// A status of 0 also ends the program here, since the test is whether a value is present, not
	// what it is.
	if (const std::optional<int> status = RunProgramOptions(argc, argv))
		return *status;
	Varkel varkel;
	varkel.Run();
	return 0;
}
