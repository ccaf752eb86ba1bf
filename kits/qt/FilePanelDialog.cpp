// SPDX-License-Identifier: MIT
#include "FilePanelDialog.h"

#include <AppDefs.h>
#include <Entry.h>

#include <QDir>

#include "Conversions.h"
#include "GuiThread.h"
#include "LooperCore.h"
#include "AppPlatform.h"

namespace kit {
namespace {

// The message the panel answers with, for what the user chose.
std::unique_ptr<BMessage> AnswerFor(const FilePanelCore& core, const QStringList& chosen,
	const QString& directory, int filter)
{
	auto answer = std::make_unique<BMessage>(core.message);
	// The filter is -1 when the selected one is not in the dialog's list; the field is then left
	// out.
	if (filter >= 0)
		answer->AddInt32("filter", filter);
	if (core.mode == B_SAVE_PANEL) {
		// value(0) yields an empty string for an empty list. For /a/b/c.txt the answer carries the
		// directory /a/b and the name c.txt.
		const QFileInfo file(chosen.value(0));
		const entry_ref folder(ToStdString(QDir::cleanPath(file.absolutePath())));
		answer->AddRef("directory", &folder);
		answer->AddString("name", ToStdString(file.fileName()).c_str());
		return answer;
	}
	for (const QString& path : chosen) {
		// An absolute path passes through unchanged, a relative one is resolved against the
		// directory, and cleanPath then removes any "." and ".." parts.
		const entry_ref ref(ToStdString(QDir::cleanPath(QDir(directory).absoluteFilePath(path))));
		answer->AddRef("refs", &ref);
	}
	return answer;
}

QFileDialog::FileMode FileModeFor(const FilePanelCore& core)
{
	if (core.mode == B_SAVE_PANEL)
		return QFileDialog::AnyFile;
	// Without the file flavor the dialog picks a single directory, even if multiple selection is
	// asked for.
	if ((core.nodeFlavors & B_FILE_NODE) == 0)
		return QFileDialog::Directory;
	return core.multipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile;
}

}  // namespace

FilePanelDialog::FilePanelDialog(std::shared_ptr<FilePanelCore> core) : fCore(std::move(core))
{
	setOption(QFileDialog::DontUseNativeDialog);
	connect(this, &QDialog::finished, this, [this](int result) { Answer(result); });
}

void FilePanelDialog::Sync()
{
	const FilePanelCore& core = *fCore;
	// hide() does not emit finished, so a panel hidden by the program sends no answer, and
	// Answer() does not lock the mutex already held here.
	if (!core.showing) {
		hide();
		return;
	}
	// A dialog already on screen is only brought forward; changed settings take effect the next
	// time it is shown.
	if (isVisible()) {
		raise();
		activateWindow();
		return;
	}
	setAcceptMode(core.mode == B_SAVE_PANEL ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
	setFileMode(FileModeFor(core));
	QStringList filters;
	for (const std::string& filter : core.nameFilters)
		filters << ToQString(filter);
	setNameFilters(filters);
	if (!core.directory.empty())
		setDirectory(ToQString(core.directory));
	// This follows setDirectory because a bare name is taken relative to the dialog's current
	// directory.
	if (core.mode == B_SAVE_PANEL)
		selectFile(ToQString(core.saveText));
	show();
	raise();
	activateWindow();
}

void FilePanelDialog::Answer(int result)
{
	std::unique_ptr<BMessage> answer;
	std::shared_ptr<LooperCore> target;
	{
		// The answer is built under the mutex but posted after its release, so the panel is not
		// locked while the target's queue is in use.
		std::lock_guard hold(fCore->mutex);
		fCore->showing = false;
		target = fCore->target.lock();
		// Accepting with nothing selected is answered as a cancel.
		if (result == QDialog::Accepted && !selectedFiles().isEmpty()) {
			answer = AnswerFor(*fCore, selectedFiles(), directory().absolutePath(),
				static_cast<int>(nameFilters().indexOf(selectedNameFilter())));
		} else {
			answer = std::make_unique<BMessage>(B_CANCEL);
			answer->AddInt32("old_what", static_cast<int32>(fCore->message.what));
		}
	}
	if (target != nullptr)
		target->Post(std::move(answer));
}

namespace platform {

void SyncFilePanelLater(std::shared_ptr<FilePanelCore> panel)
{
	PostToGuiThread([panel = std::move(panel)] {
		std::lock_guard hold(panel->mutex);
		// The dialog shares ownership of the core, so deleting it also drops that reference.
		// Clearing the pointer makes a later sync of a dead panel do nothing.
		if (!panel->alive) {
			if (panel->dialog != nullptr)
				panel->dialog->deleteLater();
			panel->dialog = nullptr;
			return;
		}
		if (panel->dialog == nullptr)
			panel->dialog = new FilePanelDialog(panel);
		panel->dialog->Sync();
	});
}

}  // namespace platform
}  // namespace kit
