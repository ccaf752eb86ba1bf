// SPDX-License-Identifier: MIT
// The mirror of a column list view: a table view over a model that holds a copy of the rows'
// texts, brought up to the view's core on every sync of the window (rows added, removed or
// changed are told to Qt as such, so 10,000 rows cost no widget and a change costs one row). The
// selection, the keyboard's row and the cell being edited are the kit's; what the user does to
// them reaches the kit with the window locked, and the mirror shows what the kit then holds.
#ifndef KIT_COLUMN_LIST_WIDGET_H
#define KIT_COLUMN_LIST_WIDGET_H

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <vector>

#include "ColumnListCore.h"
#include "ViewWidgets.h"

namespace kit {

class ColumnListModel : public QAbstractTableModel {
public:
	int rowCount(const QModelIndex& parent = QModelIndex()) const override;
	int columnCount(const QModelIndex& parent = QModelIndex()) const override;
	QVariant data(const QModelIndex& index, int role) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
	Qt::ItemFlags flags(const QModelIndex& index) const override;

	// Brings the copy up to the core, telling Qt what changed; true when rows came or went.
	bool Sync(const ColumnListCore& core);
	bool Matches(const ColumnListCore& core) const;

private:
	struct Row {
		uint64 id;
		uint64 revision;
		std::vector<QString> cells;
	};
	struct Column {
		QString title;
		Qt::Alignment alignment;
		bool editable;
	};

	static Row CopyOf(const RowState& row);
	void SyncColumns(const ColumnListCore& core);
	bool SyncRowsComeAndGone(const ColumnListCore& core);
	void SyncChangedRows(const ColumnListCore& core);

	std::vector<Row> fRows;
	std::vector<Column> fColumns;
	uint64 fColumnsLayout = UINT64_MAX;
};

// The field a cell is edited in, on the typing path of the kit's text fields: every key takes
// the window's lock, first shows the kit's text if the window rewrote it, lets Qt edit and stores
// the result in the kit.
class CellEdit : public QLineEdit {
public:
	CellEdit(QWidget* parent, MirrorLink& link);
	// Shows the edit's text if it changed since it was last shown. Window locked.
	void CatchUp();

protected:
	bool event(QEvent* event) override;

private:
	void StoreEdit();

	MirrorLink& fLink;
	uint64 fShownGeneration = UINT64_MAX;
	bool fInKeyEvent = false;
};

class CellDelegate : public QStyledItemDelegate {
public:
	// editor: where the widget keeps the editor open now.
	CellDelegate(MirrorLink& link, QPointer<CellEdit>& editor) : fLink(link), fEditor(editor) {}
	QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
		const QModelIndex& index) const override;
	void setEditorData(QWidget* editor, const QModelIndex& index) const override;
	// The kit stores an accepted edit itself.
	void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
	MirrorLink& fLink;
	QPointer<CellEdit>& fEditor;
};

class ColumnListWidget : public QTableView, public ViewPeer {
public:
	ColumnListWidget(QWidget* parent, MirrorLink link);
	QWidget& Widget() override { return *this; }

protected:
	void SyncOwnState() override;
	void keyPressEvent(QKeyEvent* event) override;
	QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
	void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
	void focusInEvent(QFocusEvent* event) override;

private:
	void SyncSelection(const ColumnListCore& core);
	void SyncEdit(const ColumnListCore& core);
	void CloseEditor();
	void ReportSelection();
	void ReportCurrent(const QModelIndex& current);
	void ReportInvoked(const QModelIndex& index);

	ColumnListModel fModel;
	QPointer<CellEdit> fEditor;
	CellDelegate fDelegate;
	uint64 fColumnsShown = UINT64_MAX;
	uint64 fSelectionShown = UINT64_MAX;
	uint64 fFocusShown = UINT64_MAX;
	uint64 fEditShown = 0;
};

}  // namespace kit

#endif  // KIT_COLUMN_LIST_WIDGET_H
