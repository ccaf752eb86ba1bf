// SPDX-License-Identifier: MIT
#include "KitTesting.h"

#include <TextControl.h>
#include <TextView.h>

#include <QCoreApplication>
#include <QTest>

#include "Activity.h"
#include "KitAccess.h"
#include "ViewWidgets.h"
#include "WindowMirror.h"

namespace kit_testing {

// Lets a test wait until the kit is at rest, then find, read or click the Qt widgets behind its
// views and windows. Settle() alternates between pumping Qt's events and asking whether the kit is
// idle; ClickCell() ends with it and passes on its result. The lookups go from a kit object
// through its core to its mirror, and give null when the object or its mirror is missing.
bool Settle(std::chrono::milliseconds timeout)
{
	const auto deadline = std::chrono::steady_clock::now() + timeout;
	for (;;) {
		QCoreApplication::processEvents(QEventLoop::AllEvents);
		// processEvents() leaves deferred deletions in the queue here, so widgets handed to
		// deleteLater() would stay alive without this call.
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
		if (kit::Activity::IsIdle()) {
			// One more round for Qt's own answers to the last updates (activation, focus).
			QCoreApplication::processEvents(QEventLoop::AllEvents);
			if (kit::Activity::IsIdle())
				return true;
		}
		// Checked after the idle test, so even a zero timeout pumps once and can succeed.
		if (std::chrono::steady_clock::now() >= deadline)
			return false;
		kit::Activity::WaitForChange(std::chrono::milliseconds(1));
	}
}

QWidget* WidgetOf(BView* view)
{
	kit::ViewPeer* peer = view != nullptr ? kit::Access::Core(*view)->peer : nullptr;
	return peer != nullptr ? &peer->Widget() : nullptr;
}

QWidget* WidgetOf(BWindow* window)
{
	if (window == nullptr)
		return nullptr;
	kit::WindowMirror* mirror = kit::Access::Core(*window)->mirror;
	return mirror != nullptr ? &mirror->Widget() : nullptr;
}

QLineEdit* LineEditOf(BTextControl* control)
{
	// qobject_cast turns both a missing widget and one of another class into null.
	return control != nullptr ? qobject_cast<QLineEdit*>(WidgetOf(control->TextView())) : nullptr;
}

std::vector<std::vector<std::string>> TableTexts(QTableView* table)
{
	const QAbstractItemModel& model = *table->model();
	std::vector<std::vector<std::string>> shown;
	for (int row = 0; row < model.rowCount(); row++) {
		shown.emplace_back();
		for (int column = 0; column < model.columnCount(); column++)
			shown.back().push_back(model.index(row, column).data().toString().toStdString());
	}
	return shown;
}

bool ClickCell(QTableView* table, int row, int column)
{
	const QModelIndex cell = table->model()->index(row, column);
	// visualRect() is in the viewport's coordinates, so the click goes to the viewport, not the
	// table.
	QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
	return Settle();
}

QLineEdit* CellEditor(QTableView* table)
{
	for (QLineEdit* editor : table->viewport()->findChildren<QLineEdit*>()) {
		if (editor->isVisible())
			return editor;
	}
	return nullptr;
}

}  // namespace kit_testing
