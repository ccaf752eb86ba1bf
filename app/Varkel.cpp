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
		if (CheatWindow* window = CheatWindow::Open(ref.path, why)) {
			window->Show();
			continue;
		}
		const char* name = BPath(&ref).Leaf();
		const std::string said = name + std::string(": ") + why;
		(new Question(name, said.c_str(), {"OK"}, BMessage(), this))->Show();
	}
}

void Varkel::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case kOpenFiles:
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
	if (const std::optional<int> status = RunProgramOptions(argc, argv))
		return *status;
	Varkel varkel;
	varkel.Run();
	return 0;
}
