// SPDX-License-Identifier: MIT
// What the user does, as the Qt side reports it to the kits. GUI thread, with the window locked,
// except CloseRequested() and FilesDropped(): they only post to the window, and posting waits for
// no looper's lock.
#ifndef KIT_INPUT_H
#define KIT_INPUT_H

#include <Rect.h>
#include <SupportDefs.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kit {

class WindowCore;
struct ColumnListCore;
struct ControlCore;
struct MenuItemCore;
struct TextCore;
struct ViewCore;

namespace input {

// The user changed the text to text: it is stored without any NUL character it holds, and a
// field's modification message is posted.
void TextTyped(TextCore& textView, std::string text);
// The user pasted text into a field that has room for `room` more bytes at its selection (the
// caller knows the selection): the window's paste reader may spread it over several fields, each
// then changed as if typed. Otherwise the answer is what the field is to insert at its
// selection, cut to the room it has.
std::optional<std::string> TextPasted(WindowCore& window, TextCore& field, std::string text,
	int32 room);
// Enter in a text control's field.
void FieldEntered(TextCore& field);
// A click on a button or a radio button.
void ControlClicked(ControlCore& control);
// The user chose a menu item, from its menu or by its shortcut.
void MenuItemChosen(const MenuItemCore& item);
// The user selected the rows of these ranges (first and last row of each), and only those.
void RowsSelected(ColumnListCore& list, const std::vector<std::pair<int32, int32>>& ranges);
// The keyboard moved to the cell.
void CellFocused(ColumnListCore& list, int32 row, int32 column);
// A double click on the row, or Enter on a row that has no cell to edit there.
void RowInvoked(ColumnListCore& list, int32 row);
// F2 or Enter on a cell: its edit begins if its column is editable.
void CellEditRequested(WindowCore& window, ColumnListCore& list, int32 row, int32 column);
// The text of the cell being edited is now text.
void CellTyped(ColumnListCore& list, std::string text);
// The cell's editor closed, with Enter or a click elsewhere (accept) or Escape.
void CellEditEnded(WindowCore& window, ColumnListCore& list, bool accept);
// The keyboard focus moved to the widget of this view.
void FocusMoved(WindowCore& window, ViewCore& view);
// The index-th of the window's shortcuts, by its key or from a field's context menu.
void ShortcutPressed(WindowCore& window, std::size_t index);
// Files dropped on the window: it gets them as B_SIMPLE_DATA with their "refs".
void FilesDropped(WindowCore& window, const std::vector<std::string>& paths);
// A key of the view's that the view has no use of its own for: it reaches the window's focus
// view as B_KEY_DOWN.
void KeyPressed(WindowCore& window, std::string bytes);
// The close box.
void CloseRequested(WindowCore& window);
// The window system moved or resized the content area; views follow by their resizing modes.
void FrameChanged(WindowCore& window, BRect frame);

}  // namespace input
}  // namespace kit

#endif  // KIT_INPUT_H
