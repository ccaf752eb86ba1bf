// SPDX-License-Identifier: MIT
#include "ColumnListWidget.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "Conversions.h"
#include "FontMetrics.h"
#include "GuiThread.h"
#include "Input.h"
#include "InterfacePlatform.h"

namespace kit {
namespace {

// Keeps a Qt table in step with a column list held by the kit, and reports what the user does back
// to it. In one direction SyncOwnState() updates the model, then the selection, the keyboard's
// cell and the editor; the model goes first because the rest use its indexes. In the other, Qt's
// signals and key events take the window's lock and call the input functions. MirrorUpdate marks
// changes made by the mirror itself, so that the reporting methods do not send the kit its own
// state. Counters remembered from the last sync tell which parts need redoing.
Qt::Alignment ToQAlignment(alignment align)
{
	switch (align) {
		case B_ALIGN_RIGHT:
			return Qt::AlignRight | Qt::AlignVCenter;
		case B_ALIGN_CENTER:
			return Qt::AlignCenter;
		case B_ALIGN_LEFT:
			break;
	}
	return Qt::AlignLeft | Qt::AlignVCenter;
}

bool IsEnter(const QKeyEvent& key)
{
	return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The keys the list has no use of its own for, which the view's KeyDown() gets: Space, Delete
// and Backspace.
std::optional<std::string> KeyForTheWindow(const QKeyEvent& key)
{
	// Keys on the keypad carry KeypadModifier, so that one counts as no modifier. With Shift or
	// Ctrl, say, the key stays with the table.
	if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier)
		return std::nullopt;
	switch (key.key()) {
		case Qt::Key_Space:
			return std::string(1, static_cast<char>(B_SPACE));
		case Qt::Key_Delete:
			return std::string(1, static_cast<char>(B_DELETE));
		case Qt::Key_Backspace:
			return std::string(1, static_cast<char>(B_BACKSPACE));
		default:
			return std::nullopt;
	}
}

}  // namespace

int ColumnListModel::rowCount(const QModelIndex& parent) const
{
	// A valid parent is a cell, and cells have no children: any other answer would make the table
	// a tree to Qt.
	return parent.isValid() ? 0 : static_cast<int>(fRows.size());
}

int ColumnListModel::columnCount(const QModelIndex& parent) const
{
	return parent.isValid() ? 0 : static_cast<int>(fColumns.size());
}

QVariant ColumnListModel::data(const QModelIndex& index, int role) const
{
	if (!index.isValid())
		return {};
	const auto column = static_cast<std::size_t>(index.column());
	switch (role) {
		case Qt::DisplayRole:
		case Qt::EditRole:
			// The column is not checked against the row, so each row must have a cell for every
			// column.
			return fRows[static_cast<std::size_t>(index.row())].cells[column];
		case Qt::TextAlignmentRole:
			return QVariant::fromValue(fColumns[column].alignment);
		default:
			return {};
	}
}

QVariant ColumnListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
	if (orientation != Qt::Horizontal || section < 0 ||
		static_cast<std::size_t>(section) >= fColumns.size())
		return {};
	const Column& column = fColumns[static_cast<std::size_t>(section)];
	if (role == Qt::DisplayRole)
		return column.title;
	if (role == Qt::TextAlignmentRole)
		return QVariant::fromValue(column.alignment);
	return {};
}

Qt::ItemFlags ColumnListModel::flags(const QModelIndex& index) const
{
	if (!index.isValid())
		return Qt::NoItemFlags;
	Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
	// This flag also decides in keyPressEvent() whether Enter edits the cell or invokes the row.
	if (fColumns[static_cast<std::size_t>(index.column())].editable)
		flags |= Qt::ItemIsEditable;
	return flags;
}

ColumnListModel::Row ColumnListModel::CopyOf(const RowState& row)
{
	// The id and revision are what later syncs compare: the id tells whether it is the same row,
	// the revision whether its texts are out of date.
	Row copy{row.id, row.revision, {}};
	copy.cells.reserve(row.cells.size());
	for (const std::string& cell : row.cells)
		copy.cells.push_back(ToQString(cell));
	return copy;
}

bool ColumnListModel::Matches(const ColumnListCore& core) const
{
	// Qt reports rows by number, and the number is used as an index into the core's rows. The kit
	// may have changed since the last sync, so callers test this before passing a number on.
	return fRows.size() == core.rows.size() && fColumnsLayout == core.columnsLayout;
}

bool ColumnListModel::Sync(const ColumnListCore& core)
{
	// New columns change every row's cells, so the whole model is reset. A reset makes the view
	// lose its selection and current cell, and the result true gets both set again.
	if (fColumnsLayout != core.columnsLayout) {
		SyncColumns(core);
		return true;
	}
	// This has to come first: SyncChangedRows() compares the two lists index by index and needs
	// them to have the same rows in the same order.
	const bool cameOrWent = SyncRowsComeAndGone(core);
	SyncChangedRows(core);
	return cameOrWent;
}

void ColumnListModel::SyncColumns(const ColumnListCore& core)
{
	beginResetModel();
	fColumns.clear();
	for (const ColumnState& column : core.columns) {
		fColumns.push_back({ToQString(column.title), ToQAlignment(column.column->Alignment()),
			column.column->IsEditable()});
	}
	fRows.clear();
	fRows.reserve(core.rows.size());
	for (const RowState& row : core.rows)
		fRows.push_back(CopyOf(row));
	fColumnsLayout = core.columnsLayout;
	endResetModel();
}

// The rows kept at both ends stay; those between that went are removed, and those that came are
// inserted, each as one range.
bool ColumnListModel::SyncRowsComeAndGone(const ColumnListCore& core)
{
	const std::vector<RowState>& rows = core.rows;
	const std::size_t shown = fRows.size();
	// With rows 1 2 3 4 5 shown and 1 2 6 5 in the core, head is 2 and tail is 1, so gone is 2 and
	// came is 1: rows 2 and 3 are removed and one is inserted at 2. A row that moved counts as
	// gone and come, so 1 2 3 turned into 3 2 1 replaces all three.
	std::size_t head = 0;
	while (head < shown && head < rows.size() && fRows[head].id == rows[head].id)
		head++;
	if (head == shown && head == rows.size())
		return false;
	std::size_t tail = 0;
	// The limits leave out the rows already counted in head. Otherwise a row could count twice,
	// and the unsigned subtractions below would wrap around.
	while (tail < shown - head && tail < rows.size() - head &&
		fRows[shown - 1 - tail].id == rows[rows.size() - 1 - tail].id)
		tail++;
	const std::size_t gone = shown - head - tail;
	const std::size_t came = rows.size() - head - tail;
	const int first = static_cast<int>(head);
	if (gone > 0) {
		// Qt's ranges include both ends, hence the -1: two rows from 2 are 2 to 3. fRows may
		// change only between the begin and end calls, so that Qt's indexes stay in step with it.
		beginRemoveRows(QModelIndex(), first, first + static_cast<int>(gone) - 1);
		fRows.erase(fRows.begin() + first, fRows.begin() + first + static_cast<int>(gone));
		endRemoveRows();
	}
	if (came > 0) {
		beginInsertRows(QModelIndex(), first, first + static_cast<int>(came) - 1);
		std::vector<Row> added;
		added.reserve(came);
		for (std::size_t index = head; index < head + came; index++)
			added.push_back(CopyOf(rows[index]));
		fRows.insert(fRows.begin() + first, std::make_move_iterator(added.begin()),
			std::make_move_iterator(added.end()));
		endInsertRows();
	}
	return true;
}

void ColumnListModel::SyncChangedRows(const ColumnListCore& core)
{
	int firstChanged = -1, lastChanged = -1;
	for (std::size_t index = 0; index < fRows.size(); index++) {
		// Rows just inserted were copied with their current revision, so they are passed over
		// here.
		if (fRows[index].revision == core.rows[index].revision)
			continue;
		fRows[index] = CopyOf(core.rows[index]);
		if (firstChanged < 0)
			firstChanged = static_cast<int>(index);
		lastChanged = static_cast<int>(index);
	}
	if (firstChanged >= 0) {
		// One signal spans from the first to the last changed row: if rows 3 and 8 changed, two
		// rows are copied and 3 to 8 are announced.
		emit dataChanged(this->index(firstChanged, 0), this->index(lastChanged, columnCount() - 1),
			{Qt::DisplayRole, Qt::EditRole});
	}
}

CellEdit::CellEdit(QWidget* parent, MirrorLink& link) : QLineEdit(parent), fLink(link)
{
	setFrame(false);
	// Catches edits made outside a key or input method event, such as a paste from the context
	// menu. During such an event, event() stores the result itself.
	connect(this, &QLineEdit::textEdited, this, [this] {
		if (!fInKeyEvent)
			StoreEdit();
	});
}

void CellEdit::CatchUp()
{
	const CellEditState& edit = fLink.ViewAs<ColumnListCore>().edit;
	// The same generation means the field already shows this text; setting it again would move the
	// cursor to the end.
	if (fShownGeneration == edit.generation)
		return;
	MirrorUpdate update;
	setText(ToQString(edit.text));
	fShownGeneration = edit.generation;
}

bool CellEdit::event(QEvent* event)
{
	if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod)
		return QLineEdit::event(event);
	GuiThreadHold hold(fLink.Window());
	const ColumnListCore& core = fLink.ViewAs<ColumnListCore>();
	if (core.view == nullptr || !core.edit.active)
		return true;  // the edit is over, or the view gone with its window
	// The kit's text has to be in the field before Qt applies the key, or the key would edit an
	// outdated text and overwrite the window's change.
	CatchUp();
	// While this is set, textEdited stores nothing, so a key is stored once, after Qt is done with
	// it.
	fInKeyEvent = true;
	const bool handled = QLineEdit::event(event);
	fInKeyEvent = false;
	StoreEdit();
	// Enter ends the edit (the delegate saw it first); it goes no further, to the list, which
	// would take it for the start of another.
	if (event->type() == QEvent::KeyPress && IsEnter(*static_cast<QKeyEvent*>(event))) {
		event->accept();
		return true;
	}
	return handled;
}

void CellEdit::StoreEdit()
{
	if (MirrorUpdate::Active())
		return;
	// event() already holds the window when it calls this, so holds have to nest.
	GuiThreadHold hold(fLink.Window());
	ColumnListCore& core = fLink.ViewAs<ColumnListCore>();
	if (core.view == nullptr || !core.edit.active)
		return;
	input::CellTyped(core, ToStdString(text()));
	// The kit may keep a text other than the one typed. Its generation is noted first, so the next
	// CatchUp() does not set the text again, and the field is corrected below only when the two
	// differ.
	fShownGeneration = core.edit.generation;
	if (ToStdString(text()) != core.edit.text) {
		MirrorUpdate update;
		setText(ToQString(core.edit.text));
	}
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
	const QModelIndex&) const
{
	auto* editor = new CellEdit(parent, fLink);
	// This is the widget's own pointer, held by reference: it is how SyncEdit() learns whether
	// edit() opened an editor. Being a QPointer, it turns null when the editor is destroyed.
	fEditor = editor;
	return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex&) const
{
	// The text comes from the core's edit and not from the model's cell, which the arguments point
	// to.
	GuiThreadHold hold(fLink.Window());
	static_cast<CellEdit*>(editor)->CatchUp();
}

ColumnListWidget::ColumnListWidget(QWidget* parent, MirrorLink link) :
	QTableView(parent),
	ViewPeer(std::move(link)),
	fDelegate(*this, fEditor)
{
	// setModel() creates the selection model that the connections below attach to, so it has to
	// come before them.
	setModel(&fModel);
	setItemDelegate(&fDelegate);
	setSelectionBehavior(QAbstractItemView::SelectRows);
	// Qt starts no edit by itself. Keys ask the kit for one, and SyncEdit() opens the editor once
	// the kit has an active edit.
	setEditTriggers(QAbstractItemView::NoEditTriggers);
	setTabKeyNavigation(false);
	setWordWrap(false);
	setShowGrid(false);
	setCornerButtonEnabled(false);
	verticalHeader()->hide();
	verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
	verticalHeader()->setDefaultSectionSize(platform::PlainFont().rowHeight);
	horizontalHeader()->setStretchLastSection(true);
	horizontalHeader()->setHighlightSections(false);
	setFocusPolicy(Qt::StrongFocus);
	connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
		[this] { ReportSelection(); });
	connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
		[this](const QModelIndex& current) { ReportCurrent(current); });
	connect(this, &QAbstractItemView::doubleClicked, this,
		[this](const QModelIndex& index) { ReportInvoked(index); });
}

void ColumnListWidget::SyncOwnState()
{
	const ColumnListCore& core = ViewAs<ColumnListCore>();
	const bool cameOrWent = fModel.Sync(core);
	// Widths are set only when the column layout changes, so a width the user dragged survives
	// other syncs.
	if (fColumnsShown != core.columnsLayout) {
		fColumnsShown = core.columnsLayout;
		for (std::size_t column = 0; column < core.columns.size(); column++) {
			setColumnWidth(static_cast<int>(column),
				static_cast<int>(core.columns[column].column->Width()));
		}
	}
	setSelectionMode(core.mode == B_SINGLE_SELECTION_LIST ? QAbstractItemView::SingleSelection
														  : QAbstractItemView::ExtendedSelection);
	// Rows that came or went can disturb Qt's selection, so it is set again even when the kit's
	// own has not been written since.
	if (cameOrWent || fSelectionShown != core.selectionWritten)
		SyncSelection(core);
	if (fFocusShown != core.focusWritten || cameOrWent) {
		// Scrolls only when the kit wrote the focus; rows that merely come or go do not pull the
		// view away from where the user scrolled.
		const bool scroll = fFocusShown != core.focusWritten;
		fFocusShown = core.focusWritten;
		const QModelIndex focus = fModel.index(core.focusRow, core.focusColumn);
		// NoUpdate moves the keyboard's cell and leaves the selection as it is. A row out of
		// range, such as -1, gives an invalid index and clears the current cell.
		selectionModel()->setCurrentIndex(focus, QItemSelectionModel::NoUpdate);
		if (scroll && focus.isValid())
			scrollTo(focus);
	}
	SyncEdit(core);
}

void ColumnListWidget::SyncSelection(const ColumnListCore& core)
{
	fSelectionShown = core.selectionWritten;
	QItemSelection selection;
	const int last = fModel.columnCount() - 1;
	// Gathers neighbouring selected rows into one range each: rows 1, 2, 3 and 6 become 1 to 3 and
	// 6 to 6. All of them then replace the old selection in a single call.
	for (std::size_t from = 0; from < core.rows.size();) {
		if (!core.rows[from].selected) {
			from++;
			continue;
		}
		std::size_t to = from;
		while (to + 1 < core.rows.size() && core.rows[to + 1].selected)
			to++;
		selection.select(fModel.index(static_cast<int>(from), 0),
			fModel.index(static_cast<int>(to), last));
		from = to + 1;
	}
	selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ColumnListWidget::SyncEdit(const ColumnListCore& core)
{
	if (!core.edit.active) {
		CloseEditor();
		return;
	}
	// A new session number means a new edit. While it stays the same, syncs leave the open editor
	// and the keyboard focus alone and only refresh the text.
	if (fEditShown != core.edit.session) {
		fEditShown = core.edit.session;
		CloseEditor();
		const QModelIndex cell = fModel.index(core.edit.row, core.edit.column);
		scrollTo(cell);
		edit(cell);
		// edit() may open nothing, and then fEditor is still null from CloseEditor().
		if (fEditor != nullptr)
			fEditor->setFocus(Qt::OtherFocusReason);
	}
	if (fEditor != nullptr)
		fEditor->CatchUp();
}

void ColumnListWidget::keyPressEvent(QKeyEvent* event)
{
	const bool enter = IsEnter(*event);
	// On an editable cell both keys ask the kit for an edit; elsewhere Enter invokes the row and
	// F2 does nothing. The event is accepted in each case, even with no current cell, so the table
	// never sees it.
	if ((event->key() == Qt::Key_F2 || enter) && event->modifiers() == Qt::NoModifier) {
		const QModelIndex current = currentIndex();
		if (current.isValid()) {
			GuiThreadHold hold(Window());
			ColumnListCore& core = ViewAs<ColumnListCore>();
			if (fModel.flags(current).testFlag(Qt::ItemIsEditable))
				input::CellEditRequested(Window(), core, current.row(), current.column());
			else if (enter)
				input::RowInvoked(core, current.row());
		}
		event->accept();
		return;
	}
	if (const std::optional<std::string> bytes = KeyForTheWindow(*event)) {
		input::KeyPressed(Window(), *bytes);
		event->accept();
		return;
	}
	QTableView::keyPressEvent(event);
}

// Home and End go to the first and the last row, in the column the keyboard is in.
QModelIndex ColumnListWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
	// With no current cell the column is -1, and the first column is used.
	const int column = std::max(currentIndex().column(), 0);
	if (action == MoveHome)
		return fModel.index(0, column);
	if (action == MoveEnd)
		return fModel.index(fModel.rowCount() - 1, column);
	return QTableView::moveCursor(action, modifiers);
}

// Every way an editor closes ends the kit's edit: Escape cancels it; Enter, Tab and a click
// elsewhere accept it. The kit's own end closes it without being told again.
void ColumnListWidget::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
	if (!MirrorUpdate::Active()) {
		GuiThreadHold hold(Window());
		ColumnListCore& core = ViewAs<ColumnListCore>();
		// The session test stops a late close from ending a newer edit: if the editor shown is for
		// session 5 and the kit is already at 6, nothing is reported.
		if (core.view != nullptr && core.edit.active && core.edit.session == fEditShown)
			input::CellEditEnded(Window(), core, hint != QAbstractItemDelegate::RevertModelCache);
	}
	if (editor == fEditor)
		fEditor = nullptr;
	// The hint is dropped because after Tab it would have Qt open an editor on the next cell,
	// without an edit in the kit.
	QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ColumnListWidget::CloseEditor()
{
	// Calls the base version, so the override does not report an end that the kit already knows
	// of. The exchange empties fEditor before Qt starts closing the editor.
	if (fEditor != nullptr)
		QTableView::closeEditor(std::exchange(fEditor, nullptr), QAbstractItemDelegate::NoHint);
}

void ColumnListWidget::focusInEvent(QFocusEvent* event)
{
	FocusTaken(event);
	QTableView::focusInEvent(event);
}

void ColumnListWidget::ReportSelection()
{
	if (MirrorUpdate::Active())
		return;
	GuiThreadHold hold(Window());
	ColumnListCore& core = ViewAs<ColumnListCore>();
	// If the rows differ from the core's, the numbers could mean other rows, so the report is
	// dropped.
	if (core.view == nullptr || !fModel.Matches(core))
		return;
	// The whole selection is passed each time, as ranges with both ends included: rows 1 to 3 and
	// 6 give (1, 3) and (6, 6).
	std::vector<std::pair<int32, int32>> ranges;
	for (const QItemSelectionRange& range : selectionModel()->selection())
		ranges.emplace_back(range.top(), range.bottom());
	input::RowsSelected(core, ranges);
}

void ColumnListWidget::ReportCurrent(const QModelIndex& current)
{
	// An invalid index means the current cell was cleared, which is not reported.
	if (MirrorUpdate::Active() || !current.isValid())
		return;
	GuiThreadHold hold(Window());
	ColumnListCore& core = ViewAs<ColumnListCore>();
	if (core.view != nullptr && fModel.Matches(core))
		input::CellFocused(core, current.row(), current.column());
}

void ColumnListWidget::ReportInvoked(const QModelIndex& index)
{
	GuiThreadHold hold(Window());
	ColumnListCore& core = ViewAs<ColumnListCore>();
	// There is no MirrorUpdate test here, as a double-click comes from the user and not from a
	// sync.
	if (core.view != nullptr && fModel.Matches(core))
		input::RowInvoked(core, index.row());
}

}  // namespace kit
