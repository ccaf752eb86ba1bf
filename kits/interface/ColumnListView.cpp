// SPDX-License-Identifier: MIT
#include "ColumnListView.h"

#include <Window.h>

#include <algorithm>

#include "ColumnListCore.h"
#include "StateChange.h"

using kit::StateChange;

// Keeps a list's rows, columns, selection, focus and cell edit in a ColumnListCore that the mirror
// reads. The view's methods that change this state open a StateChange first, and counters in the
// core mark what changed. ShowFields() copies texts from fields into cells, so a field changed by
// the caller needs UpdateRow() to be shown. An edit runs from BeginEdit() through EditChanged() to
// EndEdit(), and the last two report through Notify(). The view owns columns through fColumns,
// while rows are raw pointers in the core, freed by Clear() and the destructor.
BColumn::BColumn(float width, float minWidth, float maxWidth, alignment align) :
	fWidth(width),
	fMinWidth(minWidth),
	fMaxWidth(maxWidth),
	fAlignment(align)
{
}

BColumn::~BColumn() = default;

float BColumn::Width() const
{
	// std::clamp needs a lower bound no greater than the upper, so the maximum is raised to the
	// minimum if needed: minimum 50 and maximum 20 give 50.
	return std::clamp(fWidth, fMinWidth, std::max(fMinWidth, fMaxWidth));
}

alignment BColumn::Alignment() const
{
	return fAlignment;
}

int32 BColumn::LogicalFieldNum() const
{
	return fField;
}

void BColumn::SetEditable(bool editable)
{
	fEditable = editable;
}

bool BColumn::IsEditable() const
{
	return fEditable;
}

bool BColumn::AcceptsField(const BField*) const
{
	return true;
}

BTitledColumn::BTitledColumn(const char* title, float width, float minWidth, float maxWidth,
	alignment align) :
	BColumn(width, minWidth, maxWidth, align),
	fTitle(title != nullptr ? title : "")
{
}

const char* BTitledColumn::Title() const
{
	return fTitle.c_str();
}

BRow::BRow(float) {}

BRow::~BRow() = default;

void BRow::SetField(BField* field, int32 logicalFieldIndex)
{
	if (logicalFieldIndex < 0)
		return;
	const auto index = static_cast<std::size_t>(logicalFieldIndex);
	// Gaps are filled with null slots: setting field 3 on an empty row makes four slots, and
	// CountFields() then returns 4.
	if (index >= fFields.size())
		fFields.resize(index + 1);
	fFields[index].reset(field);
}

BField* BRow::GetField(int32 logicalFieldIndex) const
{
	if (logicalFieldIndex < 0 || static_cast<std::size_t>(logicalFieldIndex) >= fFields.size())
		return nullptr;
	return fFields[static_cast<std::size_t>(logicalFieldIndex)].get();
}

int32 BRow::CountFields() const
{
	return static_cast<int32>(fFields.size());
}

BColumnListView::BColumnListView(BRect frame, const char* name, uint32 resizingMode,
	uint32 flags, border_style, bool) :
	BView(std::make_shared<kit::ColumnListCore>(kit::ViewKind::ColumnListView, this, frame,
			  resizingMode, flags),
		name)
{
	SetViewColor(ui_color(B_DOCUMENT_BACKGROUND_COLOR));
}

BColumnListView::~BColumnListView()
{
	StateChange change(*this);
	kit::ColumnListCore& state = State();
	for (kit::RowState& row : state.rows)
		delete row.row;
	// The core is shared and may outlive the view, so its pointers to the freed rows, and to the
	// columns that fColumns frees after this body, are dropped here.
	state.rows.clear();
	state.columns.clear();
	state.edit = {};
}

kit::ColumnListCore& BColumnListView::State() const
{
	return kit::Access::CoreAs<kit::ColumnListCore>(*this);
}

void BColumnListView::AddColumn(BColumn* column, int32 logicalFieldIndex)
{
	if (column == nullptr)
		return;
	StateChange change(*this);
	kit::ColumnListCore& state = State();
	// Must be set before ShowFields() runs below, which uses it to find each row's field.
	column->fField = logicalFieldIndex;
	fColumns.emplace_back(column);
	const auto* titled = dynamic_cast<const BTitledColumn*>(column);
	state.columns.push_back({column, titled != nullptr ? titled->Title() : ""});
	state.columnsLayout++;
	// Rows already present need a cell for the new column; BeginEdit() indexes cells by column
	// without a check of its own.
	for (kit::RowState& row : state.rows)
		state.ShowFields(row);
}

int32 BColumnListView::CountColumns() const
{
	return static_cast<int32>(fColumns.size());
}

BColumn* BColumnListView::ColumnAt(int32 index) const
{
	if (index < 0 || index >= CountColumns())
		return nullptr;
	return fColumns[static_cast<std::size_t>(index)].get();
}

void BColumnListView::AddRow(BRow* row, int32 index)
{
	// A row already in the list is ignored, as a second entry would have it deleted twice.
	if (row == nullptr || IndexOf(row) >= 0)
		return;
	StateChange change(*this);
	kit::ColumnListCore& state = State();
	// The default of -1, like an index equal to the row count, appends.
	if (!state.HasRow(index))
		index = CountRows();
	kit::RowState added{row, state.nextRowId++, 0, {}};
	state.ShowFields(added);
	state.rows.insert(state.rows.begin() + index, std::move(added));
	// The edit and the focus follow their rows: inserting at 2 moves an edit on row 2 to row 3. A
	// focus of -1 stays, as index is at least 0 here.
	if (state.edit.active && state.edit.row >= index)
		state.edit.row++;
	if (state.focusRow >= index)
		state.focusRow++;
}

void BColumnListView::RemoveRow(BRow* row)
{
	const int32 index = IndexOf(row);
	if (index < 0)
		return;
	StateChange change(*this);
	kit::ColumnListCore& state = State();
	// The edit must end before the erase, because EndEdit() still looks up its row by index and
	// reports that index.
	if (state.edit.active && state.edit.row == index)
		state.EndEdit(false);
	state.rows.erase(state.rows.begin() + index);
	if (state.edit.active && state.edit.row > index)
		state.edit.row--;
	// Focus on a later row moves up with it. If the focused row itself goes, the focus stays on
	// the row that takes its place, or steps back when it was last: removing row 2 of 3 gives 1,
	// and removing the sole row gives -1.
	if (state.focusRow > index || state.focusRow >= CountRows())
		state.focusRow--;
}

void BColumnListView::UpdateRow(BRow* row)
{
	const int32 index = IndexOf(row);
	if (index < 0)
		return;
	StateChange change(*this);
	State().ShowFields(State().rows[static_cast<std::size_t>(index)]);
}

void BColumnListView::Clear()
{
	StateChange change(*this);
	kit::ColumnListCore& state = State();
	// Cancels a running edit while its row still exists, which posts the edit-ended message.
	state.EndEdit(false);
	// The core's list is emptied before the rows are deleted, so it holds no pointer to a freed
	// row meanwhile.
	std::vector<kit::RowState> rows = std::exchange(state.rows, {});
	state.focusRow = -1;
	for (kit::RowState& row : rows)
		delete row.row;
}

int32 BColumnListView::CountRows() const
{
	return static_cast<int32>(State().rows.size());
}

BRow* BColumnListView::RowAt(int32 index) const
{
	return State().HasRow(index) ? State().rows[static_cast<std::size_t>(index)].row : nullptr;
}

int32 BColumnListView::IndexOf(const BRow* row) const
{
	const std::vector<kit::RowState>& rows = State().rows;
	const auto found = std::find_if(
		rows.begin(), rows.end(), [row](const kit::RowState& each) { return each.row == row; });
	return row != nullptr && found != rows.end() ? static_cast<int32>(found - rows.begin()) : -1;
}

void BColumnListView::SetSelectionMode(list_view_type mode)
{
	StateChange change(*this);
	State().mode = mode;
	State().selectionWritten++;
}

list_view_type BColumnListView::SelectionMode() const
{
	return State().mode;
}

BRow* BColumnListView::CurrentSelection(BRow* lastSelected) const
{
	const std::vector<kit::RowState>& rows = State().rows;
	std::size_t from = 0;
	if (lastSelected != nullptr) {
		const int32 last = IndexOf(lastSelected);
		// A row that is no longer in the list ends the walk. With rows 1 and 4 selected,
		// successive calls starting from null give row 1, row 4 and then null.
		if (last < 0)
			return nullptr;
		from = static_cast<std::size_t>(last) + 1;
	}
	for (std::size_t index = from; index < rows.size(); index++) {
		if (rows[index].selected)
			return rows[index].row;
	}
	return nullptr;
}

void BColumnListView::AddToSelection(BRow* row)
{
	const int32 index = IndexOf(row);
	if (index < 0)
		return;
	StateChange change(*this);
	kit::ColumnListCore& state = State();
	// In single selection mode the old selection is cleared first, so at most the new row remains
	// selected.
	if (state.mode == B_SINGLE_SELECTION_LIST) {
		for (kit::RowState& each : state.rows)
			each.selected = false;
	}
	state.rows[static_cast<std::size_t>(index)].selected = true;
	state.selectionWritten++;
}

void BColumnListView::Deselect(BRow* row)
{
	const int32 index = IndexOf(row);
	if (index < 0)
		return;
	StateChange change(*this);
	State().rows[static_cast<std::size_t>(index)].selected = false;
	State().selectionWritten++;
}

void BColumnListView::DeselectAll()
{
	StateChange change(*this);
	for (kit::RowState& row : State().rows)
		row.selected = false;
	State().selectionWritten++;
}

void BColumnListView::SelectAll()
{
	StateChange change(*this);
	kit::ColumnListCore& state = State();
	if (state.mode == B_SINGLE_SELECTION_LIST)
		return;
	for (kit::RowState& row : state.rows)
		row.selected = true;
	state.selectionWritten++;
}

void BColumnListView::SetFocusRow(int32 index, bool select)
{
	if (!State().HasRow(index))
		return;
	StateChange change(*this);
	State().focusRow = index;
	State().focusWritten++;
	if (select) {
		// Both calls open a StateChange of their own inside this one, so StateChange has to allow
		// nesting.
		DeselectAll();
		AddToSelection(RowAt(index));
	}
}

void BColumnListView::SetFocusRow(BRow* row, bool select)
{
	// A row that is not in the list gives -1, which the overload above ignores.
	SetFocusRow(IndexOf(row), select);
}

BRow* BColumnListView::FocusRow() const
{
	return RowAt(State().focusRow);
}

void BColumnListView::SetSelectionMessage(BMessage* message)
{
	StateChange change(*this);
	// Takes ownership and frees the previous message; null turns the notification off.
	State().selectionMessage.reset(message);
}

void BColumnListView::SetInvocationMessage(BMessage* message)
{
	StateChange change(*this);
	State().invocationMessage.reset(message);
}

void BColumnListView::SetModificationMessage(BMessage* message)
{
	StateChange change(*this);
	State().modificationMessage.reset(message);
}

void BColumnListView::SetEditEndedMessage(BMessage* message)
{
	StateChange change(*this);
	State().editEndedMessage.reset(message);
}

void BColumnListView::StartEditing(BRow* row, int32 logicalFieldIndex)
{
	StateChange change(*this);
	kit::ColumnListCore& state = State();
	for (std::size_t column = 0; column < state.columns.size(); column++) {
		// Turns the logical field into the column's place, which BeginEdit() expects. An unknown
		// row becomes -1 and is refused there.
		if (state.columns[column].column->LogicalFieldNum() == logicalFieldIndex)
			state.BeginEdit(IndexOf(row), static_cast<int32>(column));
	}
}

void BColumnListView::EndEditing(bool accept)
{
	StateChange change(*this);
	State().EndEdit(accept);
}

bool BColumnListView::IsEditing() const
{
	return State().edit.active;
}

const char* BColumnListView::EditText() const
{
	// EndEdit() leaves the text in place, so it can still be read until the next edit begins. The
	// pointer is good only until the text changes.
	return State().edit.text.c_str();
}

void BColumnListView::SetEditText(const char* text)
{
	StateChange change(*this);
	kit::ColumnListCore& state = State();
	if (!state.edit.active)
		return;
	state.EditChanged(text != nullptr ? text : "");
}

namespace kit {

void ColumnListCore::Notify(const std::unique_ptr<BMessage>& message, int32 row, int32 column,
	std::optional<bool> accepted) const
{
	// Without a window there is nowhere to post, so the notification is dropped.
	if (message == nullptr || view == nullptr || view->Window() == nullptr)
		return;
	BMessage sent(*message);
	sent.AddInt32("row", row);
	// Sends the logical field rather than the column's place: the first column, added with logical
	// index 3, is reported as 3.
	if (column >= 0 && static_cast<std::size_t>(column) < columns.size())
		sent.AddInt32("field", columns[static_cast<std::size_t>(column)].column->LogicalFieldNum());
	// Tests whether a value was given, not whether it is true, so a cancelled edit also carries
	// "accepted" (as false) and its text.
	if (accepted) {
		sent.AddBool("accepted", *accepted);
		sent.AddString("text", edit.text.c_str());
	}
	view->Window()->PostMessage(&sent);
}

void ColumnListCore::BeginEdit(int32 row, int32 column)
{
	if (!HasRow(row) || column < 0 || static_cast<std::size_t>(column) >= columns.size() ||
		!columns[static_cast<std::size_t>(column)].column->IsEditable())
		return;
	// Comes after the checks, so a refused request leaves the running edit alone, and before the
	// fields of edit are overwritten, since EndEdit() reads them. The cell read below then already
	// shows the text just accepted.
	EndEdit(true);
	edit.active = true;
	edit.row = row;
	edit.column = column;
	edit.text = rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
	edit.generation++;
	edit.session++;
	focusRow = row;
	focusColumn = column;
}

void ColumnListCore::EndEdit(bool accept)
{
	if (!edit.active)
		return;
	// Cleared before SetFieldText() and Notify(), so a nested EndEdit() returns at once.
	edit.active = false;
	RowState& row = rows[static_cast<std::size_t>(edit.row)];
	const BColumn& column = *columns[static_cast<std::size_t>(edit.column)].column;
	if (accept) {
		BField* field = row.row->GetField(column.LogicalFieldNum());
		if (field != nullptr && column.AcceptsField(field)) {
			column.SetFieldText(*field, edit.text.c_str());
			// Reads the text back through the column, which may show the stored value differently
			// from what was typed.
			ShowFields(row);
		}
	}
	Notify(editEndedMessage, edit.row, edit.column, accept);
}

void ColumnListCore::EditChanged(std::string text)
{
	// The text is passed on as a C string, which an embedded NUL would cut short.
	std::erase(text, '\0');
	// Unchanged text posts nothing, so a handler that answers the modification message by writing
	// the same text back does not set off another one.
	if (text == edit.text)
		return;
	edit.text = std::move(text);
	edit.generation++;
	Notify(modificationMessage, edit.row, edit.column);
}

void ColumnListCore::ShowFields(RowState& row)
{
	// Keeps one cell for each column, in the columns' order.
	row.cells.resize(columns.size());
	for (std::size_t index = 0; index < columns.size(); index++) {
		const BColumn& column = *columns[index].column;
		const BField* field = row.row->GetField(column.LogicalFieldNum());
		// A missing field, or one the column does not accept, shows as an empty cell.
		row.cells[index] =
			field != nullptr && column.AcceptsField(field) ? column.TextOf(*field) : std::string();
	}
	// Goes up even if the texts came out the same; a newly added row therefore starts at revision
	// 1.
	row.revision++;
}

}  // namespace kit
