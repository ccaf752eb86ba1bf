// SPDX-License-Identifier: MIT
#include "FilePanel.h"

#include <AppDefs.h>
#include <Application.h>
#include <Entry.h>
#include <Path.h>

#include "FilePanelCore.h"
#include "AppAccess.h"

namespace {

// Keeps a panel's settings in a core shared with its dialog on the GUI thread. Setters write the
// core under its mutex; showing, hiding and destroying also change a flag there, release the
// mutex, then queue the sync that brings the dialog up to it. The destructor only clears alive, as
// the queued sync holds its own share of the core.
uint32 DefaultCode(file_panel_mode mode)
{
	return mode == B_SAVE_PANEL ? B_SAVE_REQUESTED : B_REFS_RECEIVED;
}

// Null falls back to the application; without one either, the weak pointer is empty.
std::weak_ptr<kit::LooperCore> TargetCore(BLooper* target)
{
	if (target == nullptr)
		target = be_app;
	return target != nullptr ? kit::AppAccess::LooperCoreOf(*target) : nullptr;
}

}  // namespace

BFilePanel::BFilePanel(file_panel_mode mode, BLooper* target, const entry_ref* directory,
	uint32 nodeFlavors, bool allowMultipleSelection, BMessage* message) :
	fCore(std::make_shared<kit::FilePanelCore>())
{
	// No lock is needed for these writes: nothing else shares the core until a sync is queued.
	fCore->mode = mode;
	fCore->target = TargetCore(target);
	fCore->message = message != nullptr ? *message : BMessage(DefaultCode(mode));
	fCore->nodeFlavors = nodeFlavors != 0 ? nodeFlavors : B_FILE_NODE;
	fCore->multipleSelection = allowMultipleSelection;
	SetPanelDirectory(directory);
}

BFilePanel::~BFilePanel()
{
	{
		std::lock_guard hold(fCore->mutex);
		fCore->alive = false;
	}
	kit::platform::SyncFilePanelLater(fCore);
}

void BFilePanel::Show()
{
	{
		std::lock_guard hold(fCore->mutex);
		fCore->showing = true;
	}
	kit::platform::SyncFilePanelLater(fCore);
}

void BFilePanel::Hide()
{
	{
		std::lock_guard hold(fCore->mutex);
		fCore->showing = false;
	}
	kit::platform::SyncFilePanelLater(fCore);
}

bool BFilePanel::IsShowing() const
{
	std::lock_guard hold(fCore->mutex);
	return fCore->showing;
}

file_panel_mode BFilePanel::PanelMode() const
{
	return fCore->mode;
}

void BFilePanel::SetTarget(BLooper* target)
{
	std::lock_guard hold(fCore->mutex);
	fCore->target = TargetCore(target);
}

void BFilePanel::SetMessage(BMessage* message)
{
	std::lock_guard hold(fCore->mutex);
	// Null brings back the mode's default code, B_SAVE_REQUESTED for a save panel.
	fCore->message = message != nullptr ? *message : BMessage(DefaultCode(fCore->mode));
}

void BFilePanel::SetPanelDirectory(const entry_ref* directory)
{
	SetPanelDirectory(directory != nullptr ? directory->path.c_str() : nullptr);
}

void BFilePanel::SetPanelDirectory(const char* directory)
{
	// Null and empty become ".", made absolute now, so a later change of current folder has no
	// effect. Resolved before locking, to keep file system calls outside the mutex.
	const BPath path(directory != nullptr && *directory != '\0' ? directory : ".");
	std::lock_guard hold(fCore->mutex);
	fCore->directory = path.InitCheck() == B_OK ? path.Path() : "";
}

void BFilePanel::SetSaveText(const char* text)
{
	std::lock_guard hold(fCore->mutex);
	fCore->saveText = text != nullptr ? text : "";
}

void BFilePanel::SetNameFilters(std::vector<std::string> filters)
{
	std::lock_guard hold(fCore->mutex);
	fCore->nameFilters = std::move(filters);
}
