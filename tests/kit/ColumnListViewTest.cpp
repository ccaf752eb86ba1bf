// SPDX-License-Identifier: MIT
// A column list view: rows the window adds, changes and removes, shown by the table's model; the
// selection and the keyboard's row, by mouse, keys and the window; cells edited in place with
// every change reaching the window.
#include <ColumnListView.h>
#include <ColumnTypes.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "KitFixture.h"

using kit_testing::Settle;
using kit_testing::WidgetOf;

namespace kit_tests {
namespace {

// The codes of the four messages SetUp() gives the list. They must differ, because Received()
// picks messages out by code.
enum : uint32 {
	kSelected = 'sele',
	kInvoked = 'invk',
	kEdited = 'edit',
	kEditEnded = 'eded',
};

// These numbers serve both as the list's field indexes and as the table's column numbers, so
// Shown()[0][1] is the patch of the first row.
enum Field : int32 { kCode, kPatch, kNote };

using Rows = std::vector<std::vector<std::string>>;

// The caller passes the row on to the list. A row taken out again with RemoveRow() is the caller's
// to delete.
BRow* MakeRow(const char* code, const char* patch, const char* note = "")
{
	auto* row = new BRow;
	row->SetField(new BStringField(code), kCode);
	row->SetField(new BStringField(patch), kPatch);
	row->SetField(new BStringField(note), kNote);
	return row;
}

// The cast relies on MakeRow(), which puts a BStringField in each field. Once the row is in the
// list, call this under the window's lock.
std::string FieldText(BRow* row, Field field)
{
	return static_cast<BStringField*>(row->GetField(field))->String();
}

class ColumnListViewTest : public WindowTest {
protected:
	void SetUp() override
	{
		WindowTest::SetUp();
		list = new BColumnListView(BRect(0, 0, 299, 99), "list", B_FOLLOW_ALL_SIDES, B_NAVIGABLE);
		auto* code = new BStringColumn("Code", 80, 20, 300, 0);
		// Code alone can be edited; Patch and Note stay as they are so that the tests can compare
		// both kinds of column.
		code->SetEditable(true);
		list->AddColumn(code, kCode);
		list->AddColumn(new BStringColumn("Patch", 80, 20, 300, 0), kPatch);
		list->AddColumn(new BStringColumn("Note", 100, 20, 300, 0), kNote);
		list->SetSelectionMessage(new BMessage(kSelected));
		list->SetInvocationMessage(new BMessage(kInvoked));
		list->SetModificationMessage(new BMessage(kEdited));
		list->SetEditEndedMessage(new BMessage(kEditEnded));
		// The list joins the window last, with its columns and messages already in place.
		Add(list);
	}

	void AddRows(std::initializer_list<BRow*> rows)
	{
		{
			// The inner block releases the lock before Settle(), so the window's thread isn't shut
			// out while the test waits.
			BAutolock lock(window);
			for (BRow* row : rows)
				list->AddRow(row);
		}
		ASSERT_TRUE(Settle());
	}

	QTableView* Table() { return static_cast<QTableView*>(WidgetOf(list)); }

	Rows Shown() { return kit_testing::TableTexts(Table()); }
	void Click(int row, int column) { ASSERT_TRUE(kit_testing::ClickCell(Table(), row, column)); }

	// A failed ASSERT_TRUE returns from this helper only; the test that called it carries on. The
	// same holds for AddRows() and Click().
	void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
	{
		QTest::keyClick(widget, key, modifiers);
		ASSERT_TRUE(Settle());
	}

	// Null when no cell is being edited. Look it up again for each edit rather than keeping the
	// pointer.
	QLineEdit* Editor() { return kit_testing::CellEditor(Table()); }

	std::vector<int32> SelectedRows()
	{
		// One lock covers the whole walk, so the selection can't change between two steps.
		// CurrentSelection() without a row gives the first selected row, and with a row the next
		// one, until null.
		return Locked([&] {
			std::vector<int32> rows;
			for (BRow* row = list->CurrentSelection(); row != nullptr;
				 row = list->CurrentSelection(row))
				rows.push_back(list->IndexOf(row));
			return rows;
		});
	}

	static int32 IntOf(const BMessage& message, const char* name)
	{
		// If the field is missing, the result is -1, which matches no row or column, and the
		// failure names the field.
		int32 value = -1;
		EXPECT_EQ(message.FindInt32(name, &value), B_OK) << name;
		return value;
	}

	BColumnListView* list = nullptr;
};

TEST_F(ColumnListViewTest, RowsTheWindowAddsChangesAndRemovesShowInTheTable)
{
	BRow* first = MakeRow("GOSSIP", "D1DD:14");
	BRow* last = MakeRow("ZEXPYGLA", "94A7:02:03", "compare");
	AddRows({first, last});
	EXPECT_EQ(Table()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Patch"));
	EXPECT_EQ(Table()->horizontalHeader()->sectionSize(0), 80);
	EXPECT_EQ(Shown(), (Rows{{"GOSSIP", "D1DD:14", ""}, {"ZEXPYGLA", "94A7:02:03", "compare"}}));

	BRow* middle = MakeRow("SXIOPO", "91D9:AD");
	{
		BAutolock lock(window);
		// Index 1 puts the row between the two already there, so the list briefly holds all three.
		list->AddRow(middle, 1);
		// Setting the string changes the field alone; UpdateRow() then tells the list to show it.
		static_cast<BStringField*>(first->GetField(kNote))->SetString("a note");
		list->UpdateRow(first);
		list->RemoveRow(last);
	}
	ASSERT_TRUE(Settle());
	EXPECT_EQ(Shown(), (Rows{{"GOSSIP", "D1DD:14", "a note"}, {"SXIOPO", "91D9:AD", ""}}));
	// Deleted only after Settle(), when the table has caught up with the removal and no longer
	// shows the row.
	delete last;

	{
		BAutolock lock(window);
		list->Clear();
	}
	ASSERT_TRUE(Settle());
	EXPECT_EQ(Shown(), Rows{});
}

TEST_F(ColumnListViewTest, TheUserSelectsRowsWithTheMouseAndTheKeyboard)
{
	AddRows({MakeRow("A", "1"), MakeRow("B", "2"), MakeRow("C", "3"), MakeRow("D", "4")});
	Click(1, 1);
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{1}));
	ASSERT_FALSE(Received(kSelected).empty());
	EXPECT_EQ(IntOf(Received(kSelected).back(), "row"), 1);

	struct Step {
		Qt::Key key;
		Qt::KeyboardModifiers modifiers;
		std::vector<int32> selected;
	};
	// Each step starts from the state the previous one left. Home goes to row 0 and Down to 1;
	// Shift+Down extends from 1 to 2. Ctrl+A selects all rows but leaves the keyboard's row at 2,
	// so Up then selects row 1 alone.
	const Step steps[] = {
		{Qt::Key_End, {}, {3}},
		{Qt::Key_Home, {}, {0}},
		{Qt::Key_Down, {}, {1}},
		{Qt::Key_Down, Qt::ShiftModifier, {1, 2}},
		{Qt::Key_A, Qt::ControlModifier, {0, 1, 2, 3}},
		{Qt::Key_Up, {}, {1}},
	};
	for (const Step& step : steps) {
		SCOPED_TRACE(QKeySequence(step.modifiers | step.key).toString().toStdString());
		Press(Table(), step.key, step.modifiers);
		EXPECT_EQ(SelectedRows(), step.selected);
	}
	EXPECT_EQ(Locked([&] { return list->IndexOf(list->FocusRow()); }), 1);
}

TEST_F(ColumnListViewTest, TheWindowsSelectionAndFocusRowShowInTheTable)
{
	{
		BAutolock lock(window);
		for (int row = 0; row < 10000; row++)
			list->AddRow(MakeRow(std::to_string(row).c_str(), ""));
		// True selects the row as well as focusing it. Row 9000 is far below the visible part, so
		// the table also has to scroll, which the check of its visible rectangle proves.
		list->SetFocusRow(9000, true);
	}
	ASSERT_TRUE(Settle());
	EXPECT_EQ(Table()->model()->rowCount(), 10000);
	EXPECT_EQ(Table()->currentIndex().row(), 9000);
	const QModelIndexList selected = Table()->selectionModel()->selectedRows();
	ASSERT_EQ(selected.size(), 1);
	EXPECT_EQ(selected[0].row(), 9000);
	EXPECT_TRUE(Table()->viewport()->rect().intersects(
		Table()->visualRect(Table()->model()->index(9000, 0))));
	// One widget for the whole list, never one a row.
	EXPECT_LT(Table()->findChildren<QWidget*>().size(), 20);

	{
		BAutolock lock(window);
		list->SelectAll();
	}
	ASSERT_TRUE(Settle());
	EXPECT_EQ(Table()->selectionModel()->selectedRows().size(), 10000);
	EXPECT_TRUE(Received(kSelected).empty());  // the window's own changes send nothing
}

TEST_F(ColumnListViewTest, ACellEditedInPlaceReachesTheWindowOnEveryKey)
{
	BRow* first = MakeRow("GOSSIP", "D1DD:14");
	BRow* second = MakeRow("SXIOPO", "91D9:AD");
	AddRows({first, second});
	// The window rewrites the patch of the row being edited as the code changes: live.
	window->onMessage = [&](uint32 what) {
		if (what != kEdited)
			return;
		// The message being handled is already the last in window->messages when onMessage runs.
		BRow* row = list->RowAt(IntOf(window->messages.back(), "row"));
		// EditText() is the text in the open editor, which the code field doesn't have to hold
		// yet. After "A" the patch is "=A", after "AB" it is "=AB".
		static_cast<BStringField*>(row->GetField(kPatch))
			->SetString((std::string("=") + list->EditText()).c_str());
		// Updating the row under the editor must not close it or reset its text; the checks after
		// typing "AB" rely on this.
		list->UpdateRow(row);
	};

	Click(0, 0);
	Press(Table(), Qt::Key_F2);
	ASSERT_NE(Editor(), nullptr);
	EXPECT_EQ(Editor()->text(), QStringLiteral("GOSSIP"));
	// With everything selected, the first key replaces "GOSSIP" instead of adding to it.
	Editor()->selectAll();
	QTest::keyClicks(Editor(), "AB");
	ASSERT_TRUE(Settle());
	EXPECT_TRUE(Locked([&] { return list->IsEditing(); }));
	EXPECT_EQ(Locked([&] { return std::string(list->EditText()); }), "AB");
	EXPECT_EQ(Shown()[0][1], "=AB");
	const std::vector<BMessage> edits = Received(kEdited);
	// Two keys give two messages; opening the editor and selecting its text send none.
	ASSERT_EQ(edits.size(), 2u);
	EXPECT_EQ(IntOf(edits[1], "row"), 0);
	EXPECT_EQ(IntOf(edits[1], "field"), kCode);

	Press(Editor(), Qt::Key_Return);
	EXPECT_EQ(Editor(), nullptr);
	EXPECT_EQ(Locked([&] { return FieldText(first, kCode); }), "AB");
	EXPECT_EQ(Shown()[0], (std::vector<std::string>{"AB", "=AB", ""}));
	ASSERT_EQ(Received(kEditEnded).size(), 1u);
	bool accepted = false;
	ASSERT_EQ(Received(kEditEnded)[0].FindBool("accepted", &accepted), B_OK);
	EXPECT_TRUE(accepted);

	// Enter begins an edit too, and Escape ends it without taking its text.
	Click(1, 0);
	// On the table, Return opens the editor of an editable cell; sent to the editor, the same key
	// accepts the text.
	Press(Table(), Qt::Key_Return);
	ASSERT_NE(Editor(), nullptr);
	QTest::keyClicks(Editor(), "Z");
	Press(Editor(), Qt::Key_Escape);
	EXPECT_EQ(Editor(), nullptr);
	EXPECT_EQ(Locked([&] { return FieldText(second, kCode); }), "SXIOPO");
	ASSERT_EQ(Received(kEditEnded).size(), 2u);
	// The variable still holds true from the first edit, so false below shows that this message
	// really carries the field.
	ASSERT_EQ(Received(kEditEnded)[1].FindBool("accepted", &accepted), B_OK);
	EXPECT_FALSE(accepted);
	EXPECT_EQ(IntOf(Received(kEditEnded)[1], "row"), 1);
}

TEST_F(ColumnListViewTest, ACellOfAColumnThatIsNotEditableIsInvokedNotEdited)
{
	AddRows({MakeRow("A", "1"), MakeRow("B", "2")});
	Click(1, 1);
	Press(Table(), Qt::Key_F2);
	EXPECT_EQ(Editor(), nullptr);
	Press(Table(), Qt::Key_Return);
	Click(0, 2);
	// Mouse events of a table go to its viewport, and visualRect() gives the cell in the
	// viewport's coordinates.
	const QModelIndex cell = Table()->model()->index(0, 2);
	QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, Table()->visualRect(cell).center());
	ASSERT_TRUE(Settle());

	const std::vector<BMessage> invoked = Received(kInvoked);
	// Return on row 1 and the double click on row 0 each invoke once. F2 and the single clicks add
	// nothing.
	ASSERT_EQ(invoked.size(), 2u);
	EXPECT_EQ(IntOf(invoked[0], "row"), 1);
	EXPECT_EQ(IntOf(invoked[1], "row"), 0);
	EXPECT_FALSE(Locked([&] { return list->IsEditing(); }));
}

}  // namespace
}  // namespace kit_tests
