// SPDX-License-Identifier: MIT
// The state of a column list view that its mirror, a table view and its model on the GUI thread,
// reads: the columns, and each row's texts as its fields showed them when it was last added or
// updated. Once the view is in a window, written and read with the window's lock held.
#ifndef KIT_COLUMN_LIST_CORE_H
#define KIT_COLUMN_LIST_CORE_H

#include <ColumnListView.h>
#include <Message.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ViewCore.h"

namespace kit {

struct ColumnState {
	BColumn* column;
	std::string title;
};

struct RowState {
	BRow* row;
	uint64 id;        // the row's own, for as long as it is in the view
	uint64 revision;  // counts the updates of its texts
	std::vector<std::string> cells;  // one a column, in the columns' order
	bool selected = false;
};

struct CellEditState {
	bool active = false;
	int32 row = -1;
	int32 column = -1;  // the column's place, not its logical field
	std::string text;
	uint64 generation = 0;  // counts every change of the text, typed or written
	uint64 session = 0;     // counts the edits begun, so the mirror opens an editor for each
};

struct ColumnListCore : ViewCore {
	using ViewCore::ViewCore;

	std::vector<ColumnState> columns;
	uint64 columnsLayout = 0;  // counts the columns added
	std::vector<RowState> rows;
	uint64 nextRowId = 1;
	list_view_type mode = B_MULTIPLE_SELECTION_LIST;
	uint64 selectionWritten = 0;  // counts the selections the window made, for the mirror
	int32 focusRow = -1;
	int32 focusColumn = 0;
	uint64 focusWritten = 0;  // counts the focus rows the window set, for the mirror to show
	CellEditState edit;
	std::unique_ptr<BMessage> selectionMessage;
	std::unique_ptr<BMessage> invocationMessage;
	std::unique_ptr<BMessage> modificationMessage;
	std::unique_ptr<BMessage> editEndedMessage;

	bool HasRow(int32 index) const
	{
		return index >= 0 && static_cast<std::size_t>(index) < rows.size();
	}
	// Posts a copy of message, if set, to the window, with the row and the cell's field (when
	// column is one), and for the end of an edit whether it was accepted and its text.
	void Notify(const std::unique_ptr<BMessage>& message, int32 row, int32 column = -1,
		std::optional<bool> accepted = std::nullopt) const;
	// Begins an edit of the cell, if its column is editable; any edit going on is accepted first.
	void BeginEdit(int32 row, int32 column);
	// Ends the edit going on, storing its text in the field when accepted.
	void EndEdit(bool accept);
	// The edit's text changed, typed or written.
	void EditChanged(std::string text);
	// Takes the row's texts from its fields again.
	void ShowFields(RowState& row);
};

}  // namespace kit

#endif  // KIT_COLUMN_LIST_CORE_H
