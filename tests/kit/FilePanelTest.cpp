// SPDX-License-Identifier: MIT
// File panels shown from a window's thread and answered through Qt's file dialog with the
// keyboard: the files chosen, the name to save under, or nothing.
#include <AppDefs.h>
#include <Entry.h>
#include <FilePanel.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "KitFixture.h"

using kit_testing::Settle;

namespace kit_tests {
namespace {

// Each test has the window's handler show a BFilePanel, picks the visible QFileDialog out of the
// application's top-level widgets and answers it with key events. The panel replies with a message
// to the window, where RecordingWindow keeps a copy, and Received() finds it by its code. Settle()
// runs after the panel is shown and after the closing key, so the checks that follow see the
// finished state.
class FilePanelTest : public WindowTest {
protected:
	void SetUp() override
	{
		WindowTest::SetUp();
		ASSERT_TRUE(folder.isValid());
		for (const char* name : {"a.cht", "b c.cht"}) {
			QFile file(folder.filePath(QString::fromLatin1(name)));
			ASSERT_TRUE(file.open(QIODevice::WriteOnly));
		}
	}

	// Shows the panel from the window's thread, as a handler would.
	QFileDialog* ShowFromTheWindow(BFilePanel& panel)
	{
		window->onMessage = [&panel](uint32 what) {
			// The panel's own answer passes through this handler too; without the check on the
			// code it would show the panel again.
			if (what == kAct)
				panel.Show();
		};
		window->PostMessage(kAct);
		EXPECT_TRUE(Settle());
		for (QWidget* widget : QApplication::topLevelWidgets()) {
			// The visibility check skips a dialog that still exists but was closed.
			if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
				return dialog;
		}
		return nullptr;
	}

	static void Type(QFileDialog& dialog, const QString& keys, Qt::Key end)
	{
		// This is the object name in Qt's own widget dialog. A failed ASSERT returns from this
		// helper only, and the calling test goes on.
		auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
		ASSERT_NE(name, nullptr);
		// With everything selected, the first key replaces text already there, such as a suggested
		// name.
		name->selectAll();
		QTest::keyClicks(name, keys);
		QTest::keyClick(name, end);
		ASSERT_TRUE(Settle());
	}

	std::string Path(const char* name) const
	{
		return QDir::cleanPath(folder.filePath(QString::fromLatin1(name))).toStdString();
	}

	QTemporaryDir folder;
};

TEST_F(FilePanelTest, AnOpenPanelSendsTheFilesChosenToItsTarget)
{
	const entry_ref directory(folder.path().toStdString());
	BFilePanel panel(B_OPEN_PANEL, window, &directory);
	QFileDialog* dialog = ShowFromTheWindow(panel);
	ASSERT_NE(dialog, nullptr);
	// Canonical paths resolve links, so a temporary folder reached through one still compares
	// equal.
	EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
	// Quotes keep the space in "b c.cht" from splitting the name, so the field holds two names,
	// not three.
	Type(*dialog, QStringLiteral("\"a.cht\" \"b c.cht\""), Qt::Key_Return);

	const std::vector<BMessage> answers = Received(B_REFS_RECEIVED);
	ASSERT_EQ(answers.size(), 1u);
	ASSERT_EQ(answers[0].CountItems("refs", B_REF_TYPE), 2);
	std::vector<std::string> chosen;
	for (int32 index = 0; index < 2; index++) {
		entry_ref ref;
		ASSERT_EQ(answers[0].FindRef("refs", index, &ref), B_OK);
		chosen.push_back(ref.path);
	}
	// Sorting makes the comparison independent of the order in which the dialog lists the files.
	std::sort(chosen.begin(), chosen.end());
	EXPECT_EQ(chosen, (std::vector<std::string>{Path("a.cht"), Path("b c.cht")}));
	EXPECT_FALSE(dialog->isVisible());
	EXPECT_FALSE(panel.IsShowing());
}

TEST_F(FilePanelTest, ASavePanelSendsTheFolderAndTheName)
{
	// Given to the panel as its message, this sets the code the answer arrives under.
	BMessage save('save');
	BFilePanel panel(B_SAVE_PANEL, window, nullptr, 0, false, &save);
	panel.SetPanelDirectory(folder.path().toLocal8Bit().constData());
	panel.SetSaveText("game.cht");
	panel.SetNameFilters({"RetroArch (*.cht)", "bsnes (*.bml)"});
	QFileDialog* dialog = ShowFromTheWindow(panel);
	ASSERT_NE(dialog, nullptr);
	auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
	ASSERT_NE(name, nullptr);
	EXPECT_EQ(name->text(), QStringLiteral("game.cht"));
	auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
	ASSERT_NE(filters, nullptr);
	// One step down goes from the first filter to the second, which the answer must report as
	// index 1.
	QTest::keyClick(filters, Qt::Key_Down);
	Type(*dialog, QStringLiteral("new.bml"), Qt::Key_Return);

	const std::vector<BMessage> answers = Received('save');
	ASSERT_EQ(answers.size(), 1u);
	entry_ref where;
	ASSERT_EQ(answers[0].FindRef("directory", &where), B_OK);
	EXPECT_EQ(where.path, QDir::cleanPath(folder.path()).toStdString());
	const char* saved = nullptr;
	ASSERT_EQ(answers[0].FindString("name", &saved), B_OK);
	EXPECT_STREQ(saved, "new.bml");
	int32 filter = -1;
	ASSERT_EQ(answers[0].FindInt32("filter", &filter), B_OK);
	EXPECT_EQ(filter, 1);
}

TEST_F(FilePanelTest, APanelClosedWithoutAChoiceSaysSoAndCanBeShownAgain)
{
	const entry_ref directory(folder.path().toStdString());
	BFilePanel panel(B_OPEN_PANEL, window, &directory);
	QFileDialog* dialog = ShowFromTheWindow(panel);
	ASSERT_NE(dialog, nullptr);
	QTest::keyClick(dialog, Qt::Key_Escape);
	ASSERT_TRUE(Settle());

	const std::vector<BMessage> answers = Received(B_CANCEL);
	ASSERT_EQ(answers.size(), 1u);
	int32 wanted = 0;
	// A cancel carries the code that a choice would have sent. It is read as int32, so it is cast
	// back before the comparison with an unsigned code.
	ASSERT_EQ(answers[0].FindInt32("old_what", &wanted), B_OK);
	EXPECT_EQ(static_cast<uint32>(wanted), B_REFS_RECEIVED);
	EXPECT_FALSE(dialog->isVisible());

	// The same pointer must come back: the panel keeps its dialog and shows it again.
	ASSERT_EQ(ShowFromTheWindow(panel), dialog);
	Type(*dialog, QStringLiteral("a.cht"), Qt::Key_Return);
	// The count covers both showings, so the cancelled one must have sent no files.
	EXPECT_EQ(Received(B_REFS_RECEIVED).size(), 1u);
}

}  // namespace
}  // namespace kit_tests
