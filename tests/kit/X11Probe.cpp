// SPDX-License-Identifier: MIT
// Run under xvfb-run by X11Test: a window built only from kit calls, on a real X display.
#include <Button.h>
#include <RadioButton.h>
#include <StringView.h>
#include <TextControl.h>
#include <TextView.h>

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

#include <chrono>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "KitFixture.h"

using kit_testing::LineEditOf;
using kit_testing::Settle;
using kit_testing::WidgetOf;

namespace kit_tests {
namespace {

QRect PixelsOf(BRect frame)
{
	return QRect(QPoint(static_cast<int>(frame.left), static_cast<int>(frame.top)),
		QPoint(static_cast<int>(frame.right), static_cast<int>(frame.bottom)));
}

// Runs a program to its end and gives its exit status. A plain fork(), which ThreadSanitizer
// follows, where QProcess would share this process's memory with the child for a moment.
int Execute(std::vector<std::string> arguments)
{
	std::vector<char*> argv;
	for (std::string& argument : arguments)
		argv.push_back(argument.data());
	argv.push_back(nullptr);
	const pid_t child = fork();
	if (child == 0) {
		execvp(argv[0], argv.data());
		_exit(127);
	}
	int status = 0;
	if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
		return -1;
	return WEXITSTATUS(status);
}

class X11Window : public WindowTest {
protected:
	void SetUp() override
	{
		ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
		WindowTest::SetUp();
		field = new BTextControl(BRect(10, 10, 150, 60), "field", "Name", "", nullptr);
		field->SetModificationMessage(new BMessage(kChanged));
		field->SetDivider(40);
		Add(field);
		button =
			Add(new BButton(BRect(160, 10, 230, 30), "button", "Press", new BMessage(kClicked)));
		radio = Add(new BRadioButton(BRect(10, 40, 90, 140), "radio", "Radio", nullptr));
		label = Add(new BStringView(BRect(160, 40, 230, 60), "label", "Label"));
	}

	// Waits for events that come through the X server, which the kit does not count.
	bool WaitFor(const std::function<bool()>& done)
	{
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
		while (std::chrono::steady_clock::now() < deadline) {
			if (!Settle())
				return false;
			if (Locked(done))
				return true;
			QTest::qWait(10);
		}
		return false;
	}

	std::string Text()
	{
		return Locked([&] { return std::string(field->Text()); });
	}

	BTextControl* field = nullptr;
	BButton* button = nullptr;
	BRadioButton* radio = nullptr;
	BStringView* label = nullptr;
};

TEST_F(X11Window, TheWindowAndItsControlsStandWhereTheirFramesSay)
{
	EXPECT_EQ(WidgetOf(window)->geometry(), PixelsOf(Locked([&] { return window->Frame(); })));
	for (BView* view : std::initializer_list<BView*>{background, field, button, radio, label})
		EXPECT_EQ(WidgetOf(view)->geometry(), PixelsOf(view->Frame())) << view->Name();
	EXPECT_EQ(WidgetOf(field->TextView())->geometry().left(), 40);
	// A text control is as tall as its field, whatever its frame says.
	EXPECT_LT(field->Frame().Height(), 30);
	EXPECT_EQ(WidgetOf(field->TextView())->height(), WidgetOf(field)->height());
	// B_NOT_RESIZABLE | B_NOT_ZOOMABLE: one size only, and no maximize button.
	QWidget* top = WidgetOf(window);
	EXPECT_EQ(top->minimumSize(), top->maximumSize());
	EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(X11Window, ItAnswersTypingAndClicks)
{
	QTest::mouseClick(LineEditOf(field), Qt::LeftButton);
	QTest::keyClicks(LineEditOf(field), "x11");
	QTest::mouseClick(WidgetOf(button), Qt::LeftButton);
	ASSERT_TRUE(Settle());

	EXPECT_EQ(Text(), "x11");
	EXPECT_EQ(Codes(), (std::vector<uint32>{kChanged, kChanged, kChanged, kClicked}));
}

// Input made by the X server itself: the pointer moved and clicked, keys pressed.
TEST_F(X11Window, ItAnswersTheXServersOwnInput)
{
	const std::string xdotool =
		QStandardPaths::findExecutable(QStringLiteral("xdotool")).toStdString();
	if (xdotool.empty())
		GTEST_SKIP() << "xdotool is not installed";
	const QRect frame = PixelsOf(Locked([&] { return window->Frame(); }));
	auto clickAt = [&](BView* view) {
		const QPoint at = frame.topLeft() +
			WidgetOf(view)->mapTo(WidgetOf(window), WidgetOf(view)->rect().center());
		return Execute({xdotool, "mousemove", "--sync", std::to_string(at.x()),
			std::to_string(at.y()), "click", "1"});
	};

	ASSERT_EQ(clickAt(field->TextView()), 0);
	ASSERT_TRUE(WaitFor([&] { return field->IsFocus(); }));
	ASSERT_EQ(Execute({xdotool, "type", "ok"}), 0);
	EXPECT_TRUE(WaitFor([&] { return std::string(field->Text()) == "ok"; })) << Text();
	ASSERT_EQ(clickAt(button), 0);
	EXPECT_TRUE(WaitFor(
		[&] { return !window->handled.empty() && window->handled.back().what == kClicked; }));
}

}  // namespace
}  // namespace kit_tests
