// SPDX-License-Identifier: MIT
// CEdit, VertButton and BitmapView in a window of their own, driven and read back through the
// real window thread and the real widgets.
#include <Bitmap.h>
#include <Font.h>
#include <Message.h>
#include <TextControl.h>
#include <Window.h>

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <string>
#include <vector>

#include "AppTesting.h"
#include "BitmapView.h"
#include "CEdit.h"
#include "CString.h"
#include "VertButton.h"

using namespace app_testing;

namespace {

constexpr uint32 kFieldChanged = 'chng';

// Records the code of every message it receives.
class RecordingWindow : public BWindow {
public:
	RecordingWindow() :
		BWindow(BRect(100, 100, 400, 200), "Controls", B_TITLED_WINDOW,
			B_NOT_RESIZABLE | B_NOT_ZOOMABLE)
	{
	}

	void MessageReceived(BMessage* message) override
	{
		received.push_back(message->what);
		BWindow::MessageReceived(message);
	}

	// Read and cleared under the window's lock.
	std::vector<uint32> received;
};

class ControlsTest : public ::testing::Test {
protected:
	void SetUp() override { window = new RecordingWindow; }

	void TearDown() override
	{
		if (window != nullptr)
			QuitWindow();
	}

	// Frees the window with its views.
	void QuitWindow()
	{
		window->Lock();
		window->Quit();
		window = nullptr;
		ASSERT_TRUE(kit_testing::Settle());
	}

	// Adds the view to the window, shows the window and lets it settle.
	template<class View>
	View* Show(View* view)
	{
		window->Lock();
		window->AddChild(view);
		window->Unlock();
		window->Show();
		EXPECT_TRUE(kit_testing::Settle());
		return view;
	}

	std::vector<uint32> TakeReceived()
	{
		window->Lock();
		std::vector<uint32> received;
		received.swap(window->received);
		window->Unlock();
		return received;
	}

	// The view's part of the window as it stands on the screen.
	static QImage Rendered(BView* view)
	{
		QWidget* widget = kit_testing::WidgetOf(view);
		QWidget* top = widget->window();
		QPoint origin = widget->mapTo(top, QPoint(0, 0));
		return top->screen()
			->grabWindow(top->winId(), origin.x(), origin.y(), widget->width(), widget->height())
			.toImage();
	}

	RecordingWindow* window = nullptr;
};

CEdit* NewField()
{
	auto* field = new CEdit(BRect(10, 10, 200, 30), "field", "Field", "", nullptr,
		B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE);
	field->SetModificationMessage(new BMessage(kFieldChanged));
	return field;
}

struct WriteCase {
	const char* name;
	const char* shown;
	const char* written;
	bool changes;
};

const WriteCase kWriteCases[] = {
	{"SameText", "TILPGZ", "TILPGZ", false},
	{"DiffersOnlyInCase", "TILPGZ", "tilpgz", true},
	{"EmptyOnEmpty", "", "", false},
	{"EmptyOnText", "TILPGZ", "", true},
};

void PrintTo(const WriteCase& write, std::ostream* out)
{
	*out << write.name;
}

class SetDlgItemTextTest : public ControlsTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SetDlgItemTextTest, WritesOnlyADifferingText)
{
	const WriteCase& write = GetParam();
	CEdit* field = Show(NewField());
	TypeKeys(field, write.shown);
	QLineEdit* edit = kit_testing::LineEditOf(field);
	QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
	ASSERT_TRUE(kit_testing::Settle());
	const QString selectionBefore = edit->selectedText();
	const int caretBefore = edit->cursorPosition();
	TakeReceived();

	window->Lock();
	field->SetDlgItemText(CString(write.written));
	window->Unlock();
	ASSERT_TRUE(kit_testing::Settle());

	EXPECT_EQ(TextOf(field), write.changes ? write.written : write.shown);
	EXPECT_EQ(TakeReceived(),
		write.changes ? std::vector<uint32>{kFieldChanged} : std::vector<uint32>{});
	if (!write.changes) {
		EXPECT_EQ(edit->selectedText(), selectionBefore);
		EXPECT_EQ(edit->cursorPosition(), caretBefore);
	}
	CString read("not read");
	window->Lock();
	field->GetDlgItemText(read);
	window->Unlock();
	EXPECT_STREQ(read.String(), TextOf(field).c_str());
}

INSTANTIATE_TEST_SUITE_P(CEdit, SetDlgItemTextTest, ::testing::ValuesIn(kWriteCases),
	[](const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

TEST_F(ControlsTest, MaxCharsStopsTyping)
{
	CEdit* field = NewField();
	field->SetMaxChars(4);
	Show(field);

	TypeKeys(field, "TILPG");

	EXPECT_EQ(TextOf(field), "TILP");
}

// The rows of the button's image that hold ink (pixels far from the blank button's) and the
// leftmost column of each run of such rows.
struct InkRun {
	int top, bottom, left;
};

std::vector<InkRun> InkRuns(const QImage& drawn, const QImage& blank)
{
	auto isInk = [&](int x, int y) {
		QRgb a = drawn.pixel(x, y), b = blank.pixel(x, y);
		return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
			std::abs(qBlue(a) - qBlue(b)) >
			96;
	};
	std::vector<InkRun> runs;
	bool inRun = false;
	for (int y = 0; y < drawn.height(); y++) {
		int left = -1;
		for (int x = 0; x < drawn.width() && left < 0; x++) {
			if (isInk(x, y))
				left = x;
		}
		if (left < 0) {
			inRun = false;
			continue;
		}
		if (!inRun)
			runs.push_back({y, y, left});
		runs.back().bottom = y;
		runs.back().left = std::min(runs.back().left, left);
		inRun = true;
	}
	return runs;
}

TEST_F(ControlsTest, VertButtonDrawsItsTextDownTheButton)
{
	const BRect frame(0, 0, 20, 62);
	const uint32 modes = B_FOLLOW_LEFT | B_FOLLOW_TOP;
	const uint32 flags = B_WILL_DRAW | B_NAVIGABLE;
	auto* text = Show(new VertButton("QUIT", frame, "", "", new BMessage('quit'), modes, flags));
	auto* blank = Show(
		new VertButton("    ", BRect(30, 0, 50, 62), "", "", new BMessage('none'), modes, flags));

	window->Lock();
	font_height height;
	text->GetFontHeight(&height);
	window->Unlock();
	const int lineHeight = int(std::ceil(height.ascent) + std::ceil(height.descent)) - 2;

	std::vector<InkRun> runs = InkRuns(Rendered(text), Rendered(blank));

	// One run of ink per character. Capitals share their top, so the tops step by the line
	// height; U, I and T stand on their baselines (Q's tail goes below); every character starts
	// at x = 7 plus its bearing.
	ASSERT_EQ(runs.size(), 4u);
	for (int line = 0; line < 4; line++) {
		SCOPED_TRACE("line " + std::to_string(line));
		EXPECT_EQ(runs[line].top, runs[0].top + line * lineHeight);
		if (line > 0) {
			EXPECT_EQ(runs[line].bottom, 15 + line * lineHeight - 1);
		}
		EXPECT_GE(runs[line].left, 7);
		EXPECT_LE(runs[line].left, 8);
	}
}

// A 30 by 20 bitmap with a different colour in every pixel; `blue` tells two of them apart.
BBitmap* NewPatternBitmap(int blue)
{
	auto* bitmap = new BBitmap(BRect(0, 0, 29, 19), B_RGB32);
	auto* bits = static_cast<uint8*>(bitmap->Bits());
	for (int y = 0; y < 20; y++) {
		auto* row = reinterpret_cast<uint32*>(bits + y * bitmap->BytesPerRow());
		for (int x = 0; x < 30; x++)
			row[x] = qRgb(x * 8, y * 12, blue);
	}
	return bitmap;
}

void ExpectPattern(const QImage& shown, int blue)
{
	ASSERT_EQ(shown.width(), 30);
	ASSERT_EQ(shown.height(), 20);
	for (int y = 0; y < 20; y++) {
		for (int x = 0; x < 30; x++)
			ASSERT_EQ(shown.pixel(x, y), qRgb(x * 8, y * 12, blue)) << "at " << x << ", " << y;
	}
}

// The view never frees its bitmap: the bitmap is still in use after the window and its views
// are gone, and freeing it here is the only free.
TEST_F(ControlsTest, BitmapViewShowsTheWholeBitmapAtItsNaturalSizeAndNeverFreesIt)
{
	BBitmap* bitmap = NewPatternBitmap(0x40);
	auto* view = Show(new BitmapView(bitmap->Bounds(), bitmap));

	ExpectPattern(Rendered(view), 0x40);

	QuitWindow();
	EXPECT_EQ(bitmap->Bounds().Width(), 29);
	delete bitmap;
}

TEST_F(ControlsTest, SetImageShowsTheNewBitmapAndKeepsTheOld)
{
	BBitmap* first = NewPatternBitmap(0x40);
	BBitmap* second = NewPatternBitmap(0xA0);
	auto* view = Show(new BitmapView(first->Bounds(), first));

	window->Lock();
	view->SetImage(second);
	window->Unlock();
	ASSERT_TRUE(kit_testing::Settle());

	ExpectPattern(Rendered(view), 0xA0);
	EXPECT_EQ(first->Bounds().Width(), 29);
	delete first;
	QuitWindow();
	delete second;
}

}  // namespace
