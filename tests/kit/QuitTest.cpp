// SPDX-License-Identifier: MIT
// Windows quitting: the close box, a "_QRQ" message, the application's quit and SIGTERM, and
// windows shown and hidden from another window's thread.
#include <AppDefs.h>
#include <Application.h>
#include <Button.h>

#include <QTest>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <memory>
#include <unistd.h>

#include "KitFixture.h"

using kit_testing::Settle;
using kit_testing::WidgetOf;

namespace kit_tests {
namespace {

// Opens windows, has them quit in different ways, and checks that each was asked, quit and freed
// as often as it should be. A QuitWindow writes what happens to it into a QuitRecord that it
// shares with the test, so the outcome can be read after the window is gone. Open() shows a window
// on the fixture's record, and RunUntilQuit() runs the application's loop under a time limit.
// Events are set off first, then Settle() lets them finish, and only then are the records
// compared.
enum : uint32 {
	kClosed = 'clsd',
	kShowOther = 'show',
	kHideOther = 'hide',
};

// What happened to a window, kept outside it because the window frees itself.
struct QuitRecord {
	// Atomic because the window's side writes these while the test reads them from its own thread.
	std::atomic<int> asked{0};
	std::atomic<int> quit{0};
	std::atomic<bool> freed{false};
	std::atomic<bool> allowed{true};
};

// Keeps the converter windows' rules: its Quit() tells its owner, shows it, then quits.
class QuitWindow : public BWindow {
public:
	QuitWindow(std::shared_ptr<QuitRecord> record, BWindow* owner = nullptr) :
		BWindow(BRect(120, 120, 319, 219), "Quitting", B_TITLED_WINDOW,
			B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
		fRecord(std::move(record)),
		fOwner(owner)
	{
		// The button's message is B_QUIT_REQUESTED itself, so a click asks the window to quit
		// without a handler of its own.
		AddChild(
			new BButton(BRect(10, 10, 80, 30), "close", "Close", new BMessage(B_QUIT_REQUESTED)));
	}

	~QuitWindow() override { fRecord->freed = true; }

	bool QuitRequested() override
	{
		fRecord->asked++;
		return fRecord->allowed;
	}

	void Quit() override
	{
		fRecord->quit++;
		if (fOwner != nullptr) {
			fOwner->PostMessage(kClosed);
			fOwner->Show();
		}
		// Comes last because it frees the window, and fRecord and fOwner with it. The owner is
		// told and shown while they can still be used.
		BWindow::Quit();
	}

private:
	std::shared_ptr<QuitRecord> fRecord;
	BWindow* fOwner;
};

class QuitTest : public ::testing::Test {
protected:
	// The window reports to the fixture's one record, so a second window in the same test needs a
	// record of its own. The pointer is good only until the window quits.
	QuitWindow* Open(BWindow* owner = nullptr)
	{
		auto* window = new QuitWindow(record, owner);
		window->Show();
		EXPECT_TRUE(Settle());
		return window;
	}

	// Runs the application's loop until it ends; fails rather than hang.
	void RunUntilQuit()
	{
		QTimer watchdog;
		watchdog.setSingleShot(true);
		// Fires inside the loop that Run() drives, so a hang ends as a failure after 20 seconds.
		// If Run() returns in time, the timer goes with this function.
		QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [] {
			ADD_FAILURE() << "Run() did not return";
			be_app->Quit();
		});
		watchdog.start(20000);
		be_app->Run();
		ASSERT_TRUE(Settle());
	}

	std::shared_ptr<QuitRecord> record = std::make_shared<QuitRecord>();
};

TEST_F(QuitTest, TheCloseBoxAsksQuitRequestedAndQuits)
{
	const int32 windowsBefore = be_app->CountWindows();
	QuitWindow* window = Open();
	EXPECT_EQ(be_app->CountWindows(), windowsBefore + 1);
	WidgetOf(window)->close();
	ASSERT_TRUE(Settle());

	EXPECT_EQ(record->asked, 1);
	EXPECT_EQ(record->quit, 1);
	EXPECT_TRUE(record->freed);
	EXPECT_EQ(be_app->CountWindows(), windowsBefore);
}

TEST_F(QuitTest, AQuitRequestedMessageAsksQuitRequestedAndQuits)
{
	QuitWindow* window = Open();
	QTest::mouseClick(WidgetOf(window->FindView("close")), Qt::LeftButton);
	ASSERT_TRUE(Settle());

	EXPECT_EQ(record->asked, 1);
	EXPECT_EQ(record->quit, 1);
	EXPECT_TRUE(record->freed);
}

TEST_F(QuitTest, AWindowThatRefusesStaysOpen)
{
	record->allowed = false;
	QuitWindow* window = Open();
	WidgetOf(window)->close();
	// The close box and the message each ask once, which makes the two counted below.
	window->PostMessage(B_QUIT_REQUESTED);
	ASSERT_TRUE(Settle());

	EXPECT_EQ(record->asked, 2);
	EXPECT_EQ(record->quit, 0);
	EXPECT_FALSE(record->freed);
	EXPECT_TRUE(WidgetOf(window)->isVisible());
	window->Lock();
	// Called directly, Quit() does not ask QuitRequested(), so the window goes although allowed is
	// still false.
	window->Quit();
	ASSERT_TRUE(Settle());
	EXPECT_TRUE(record->freed);
}

TEST_F(QuitTest, ShowAndHideWorkFromAnotherWindowsThread)
{
	auto* other = new RecordingWindow(BRect(300, 300, 399, 349), "Other");
	other->Show();
	auto* window = new RecordingWindow;
	{
		BAutolock lock(window);
		// Runs on this window's thread, so Hide() and Show() reach the other window from a thread
		// that is not its own.
		window->onMessage = [other](uint32 what) {
			if (what == kHideOther)
				other->Hide();
			else if (what == kShowOther)
				other->Show();
		};
	}
	window->Show();
	ASSERT_TRUE(Settle());

	window->PostMessage(kHideOther);
	ASSERT_TRUE(Settle());
	// Checked on both sides: what the kit says of the window and what Qt shows.
	EXPECT_TRUE(other->IsHidden());
	EXPECT_FALSE(WidgetOf(other)->isVisible());

	window->PostMessage(kShowOther);
	ASSERT_TRUE(Settle());
	EXPECT_FALSE(other->IsHidden());
	EXPECT_TRUE(WidgetOf(other)->isVisible());

	for (BWindow* gone : {window, other}) {
		gone->Lock();
		gone->Quit();
	}
	ASSERT_TRUE(Settle());
}

// The converter windows' case: the window that quits first shows its owner and posts to it
// while the application is quitting both.
TEST_F(QuitTest, TheApplicationsQuitEndsRunWithWindowsOpen)
{
	auto ownerRecord = std::make_shared<QuitRecord>();
	auto* owner = new QuitWindow(ownerRecord);
	owner->Show();
	Open(owner);
	// Hidden so that the Show() in the other window's Quit() has something to do while the
	// application is quitting.
	owner->Hide();
	ASSERT_TRUE(Settle());

	// Posted before the loop starts; it waits there until Run() takes it up.
	be_app->PostMessage(B_QUIT_REQUESTED);
	RunUntilQuit();

	EXPECT_EQ(record->quit, 1);
	EXPECT_TRUE(record->freed);
	// The message and the Show() from the other window must not make the owner quit twice.
	EXPECT_EQ(ownerRecord->quit, 1);
	EXPECT_TRUE(ownerRecord->freed);
	EXPECT_EQ(be_app->CountWindows(), 0);
}

TEST_F(QuitTest, SigtermEndsRunTheSameWay)
{
	Open();
	// The delay lets the signal arrive once Run() is under way rather than before it.
	QTimer::singleShot(10, qApp, [] { kill(getpid(), SIGTERM); });
	RunUntilQuit();

	// The signal goes by way of QuitRequested() instead of ending the process on the spot.
	EXPECT_EQ(record->asked, 1);
	EXPECT_TRUE(record->freed);
}

}  // namespace
}  // namespace kit_tests
