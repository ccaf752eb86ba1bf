// SPDX-License-Identifier: MIT
// Helpers for tests that drive kit windows through their real Qt widgets.
//
// A test process creates one BApplication (the target varkel_kit_test_main does it: it sets
// QT_QPA_PLATFORM=offscreen unless the environment chose a platform, constructs a BApplication
// with the signature "application/x-vnd.Varkel-KitTest" on the main thread, which becomes the GUI
// thread, runs every GoogleTest test and then frees the application, which quits the windows left
// open). Tests do not call Run() unless they test Run() itself; Settle() pumps the GUI thread
// meanwhile. While reading a window's kit state, hold the window's lock (Lock() / Unlock()).
// VARKEL_TEST_DESKTOP starts the process on a desktop of its own (TestDesktop.h).
#ifndef KIT_TESTING_H
#define KIT_TESTING_H

#include <QLineEdit>
#include <QTableView>
#include <QWidget>

#include <chrono>
#include <string>
#include <vector>

class BMessage;
class BTextControl;
class BView;
class BWindow;

namespace kit_testing {

// Pumps the GUI thread until every looper queue is empty, no handler runs and every mirror is
// current, or the timeout passes. Returns false on timeout (tests: ASSERT_TRUE(Settle())).
[[nodiscard]] bool Settle(std::chrono::milliseconds timeout = std::chrono::seconds(10));

QWidget* WidgetOf(BView* view);  // the Qt mirror of a view (a QLineEdit for a BTextControl's text)
QWidget* WidgetOf(BWindow* window);  // the window's top-level Qt widget
QLineEdit* LineEditOf(BTextControl* control);

// The texts a table view shows, a row of cells each.
std::vector<std::vector<std::string>> TableTexts(QTableView* table);
// Clicks the cell with the mouse, and settles.
[[nodiscard]] bool ClickCell(QTableView* table, int row, int column);
// The editor of the cell being edited in place, or null; a closed one waits, hidden, to be freed.
QLineEdit* CellEditor(QTableView* table);

// The messages of files to open (B_REFS_RECEIVED) that the application has got since the last
// call. Only in suites that link varkel_kit_test_main, whose application keeps them.
std::vector<BMessage> TakeRefsReceived();

}  // namespace kit_testing

#endif  // KIT_TESTING_H
