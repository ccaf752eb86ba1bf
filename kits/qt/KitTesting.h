// Helpers for tests that drive kit windows through their real Qt widgets.
//
// A test process creates one BApplication (the target varkel_kit_test_main does it: it sets
// QT_QPA_PLATFORM=offscreen unless the environment chose a platform, constructs a BApplication
// with the signature "application/x-vnd.Varkel-KitTest" on the main thread, which becomes the GUI
// thread, runs every GoogleTest test and then frees the application, which quits the windows left
// open). Tests do not call Run() unless they test Run() itself; Settle() pumps the GUI thread
// meanwhile. While reading a window's kit state, hold the window's lock (Lock() / Unlock()).
#ifndef KIT_TESTING_H
#define KIT_TESTING_H

#include <QLineEdit>
#include <QWidget>

#include <chrono>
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

// The messages of files to open (B_REFS_RECEIVED) that the application has got since the last
// call. Only in suites that link varkel_kit_test_main, whose application keeps them.
std::vector<BMessage> TakeRefsReceived();

}  // namespace kit_testing

#endif  // KIT_TESTING_H
