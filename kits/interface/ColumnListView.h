// SPDX-License-Identifier: MIT
// A column list view: rows of fields under titled columns, for lists of any length. The rows
// live in the kit: the view owns them and its mirror shows a copy of their texts, taken when a row
// is added and whenever UpdateRow() says it changed. The user selects rows (one or many), moves
// through them with the keyboard, invokes one (a double click) and edits a cell of an editable
// column in place (F2 or Enter; Enter again accepts, Escape cancels). Like a text field's, the
// text being edited lives in the kit: every change of it sends the modification message, and the
// end of the edit the edit-ended message. Each message is a copy with the "row" index and the
// logical "field" of the cell; the edit-ended one also says whether the edit was "accepted"
// (its text is then already the field's) and the edited "text". Space, Delete and Backspace reach
// KeyDown(), for a subclass to give them a meaning.
#ifndef COLUMN_LIST_VIEW_H
#define COLUMN_LIST_VIEW_H

#include <View.h>

#include <memory>
#include <string>
#include <vector>

class BMessage;

namespace kit {
struct ColumnListCore;
}

enum list_view_type {
	B_SINGLE_SELECTION_LIST,
	B_MULTIPLE_SELECTION_LIST,
};

// A value shown in one cell. The row owns its fields.
class BField {
public:
	BField() = default;
	virtual ~BField() = default;
	BField(const BField&) = delete;
	BField& operator=(const BField&) = delete;
};

// A column: how wide it is, and how it shows the fields of its logical index.
class BColumn {
public:
	BColumn(float width, float minWidth, float maxWidth, alignment align = B_ALIGN_LEFT);
	virtual ~BColumn();
	BColumn(const BColumn&) = delete;
	BColumn& operator=(const BColumn&) = delete;

	float Width() const;
	alignment Alignment() const;
	int32 LogicalFieldNum() const;
	// An editable column's cells can be edited in place. Set before the column is added.
	void SetEditable(bool editable);
	bool IsEditable() const;

	virtual bool AcceptsField(const BField* field) const;
	// The text the column shows for one of its fields.
	virtual std::string TextOf(const BField& field) const = 0;
	// Stores an accepted edit in the field.
	virtual void SetFieldText(BField& field, const char* text) const = 0;

private:
	friend class BColumnListView;

	float fWidth;
	float fMinWidth;
	float fMaxWidth;
	alignment fAlignment;
	int32 fField = -1;
	bool fEditable = false;
};

// A column with a title.
class BTitledColumn : public BColumn {
public:
	BTitledColumn(const char* title, float width, float minWidth, float maxWidth,
		alignment align = B_ALIGN_LEFT);

	const char* Title() const;

private:
	std::string fTitle;
};

// A row: a field for each logical index that has one.
class BRow {
public:
	explicit BRow(float height = 16.0f);
	virtual ~BRow();
	BRow(const BRow&) = delete;
	BRow& operator=(const BRow&) = delete;

	// The row owns the field; it replaces (and frees) the field there was.
	void SetField(BField* field, int32 logicalFieldIndex);
	BField* GetField(int32 logicalFieldIndex) const;
	int32 CountFields() const;

private:
	std::vector<std::unique_ptr<BField>> fFields;
};

class BColumnListView : public BView {
public:
	BColumnListView(BRect frame, const char* name, uint32 resizingMode, uint32 flags,
		border_style border = B_NO_BORDER, bool showHorizontalScrollbar = true);
	~BColumnListView() override;

	// The view owns its columns and rows.
	void AddColumn(BColumn* column, int32 logicalFieldIndex);
	int32 CountColumns() const;
	BColumn* ColumnAt(int32 index) const;

	// At index, or at the end when index is out of range.
	void AddRow(BRow* row, int32 index = -1);
	// Takes the row out without freeing it.
	void RemoveRow(BRow* row);
	// Shows the row's fields again, after they changed.
	void UpdateRow(BRow* row);
	// Frees every row.
	void Clear();
	int32 CountRows() const;
	BRow* RowAt(int32 index) const;
	int32 IndexOf(const BRow* row) const;

	void SetSelectionMode(list_view_type mode);
	list_view_type SelectionMode() const;
	// The first selected row after lastSelected (from the top when null), or null.
	BRow* CurrentSelection(BRow* lastSelected = nullptr) const;
	void AddToSelection(BRow* row);
	void Deselect(BRow* row);
	void DeselectAll();
	void SelectAll();
	// The row the keyboard is on, shown in the view; select also makes it the selection.
	void SetFocusRow(int32 index, bool select = false);
	void SetFocusRow(BRow* row, bool select = false);
	BRow* FocusRow() const;

	// Posted (copies, owned here) when the user changes the selection, and when the user invokes a
	// row (with its "row" index).
	void SetSelectionMessage(BMessage* message);
	void SetInvocationMessage(BMessage* message);
	// See above: every change of the text being edited, and the end of an edit.
	void SetModificationMessage(BMessage* message);
	void SetEditEndedMessage(BMessage* message);

	// Edits the row's cell of the logical field in place, if its column is editable.
	void StartEditing(BRow* row, int32 logicalFieldIndex);
	// Ends an edit, accepting its text or not, as Enter and Escape do.
	void EndEditing(bool accept);
	bool IsEditing() const;
	// The text being edited; SetEditText() rewrites it, and sends the modification message too.
	const char* EditText() const;
	void SetEditText(const char* text);

private:
	friend struct kit::Access;

	kit::ColumnListCore& State() const;

	std::vector<std::unique_ptr<BColumn>> fColumns;
};

#endif  // COLUMN_LIST_VIEW_H
