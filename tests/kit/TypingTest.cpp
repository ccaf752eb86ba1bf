// SPDX-License-Identifier: MIT
// Typing into text controls through the real QLineEdit, and into a text view through its
// QPlainTextEdit, with the window's handlers running on the window's own thread meanwhile.
#include <TextControl.h>
#include <TextView.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <string>

#include "KitFixture.h"

using kit_testing::LineEditOf;
using kit_testing::Settle;

namespace kit_tests {
namespace {

class TypingTest : public WindowTest {
protected:
	BTextControl* AddField(BRect frame, uint32 changed)
	{
		auto* field = new BTextControl(frame, "field", "Field", "", nullptr);
		field->SetModificationMessage(new BMessage(changed));
		return Add(field);
	}

	std::string TextOf(BTextControl* field)
	{
		return Locked([&] { return std::string(field->Text()); });
	}

	// Clicks the field and types into it.
	void Type(BTextControl* field, const char* keys)
	{
		QLineEdit* edit = LineEditOf(field);
		QTest::mouseClick(edit, Qt::LeftButton);
		QTest::keyClicks(edit, keys);
		ASSERT_TRUE(Settle());
	}

	// Keys as the window system hands them to the window, one right after the other: Qt gives
	// each to the widget that has the focus when it arrives.
	void TypeIntoTheWindow(const char* keys)
	{
		QWindow* handle = kit_testing::WidgetOf(window)->windowHandle();
		ASSERT_NE(handle, nullptr);
		for (const char* key = keys; *key != '\0'; key++)
			QTest::keyClick(handle, *key);
	}
};

TEST_F(TypingTest, EveryTypedKeyRaisesTheModificationMessageOnTheWindowsThread)
{
	BTextControl* field = AddField(BRect(10, 10, 200, 30), kChanged);
	Type(field, "abc");

	EXPECT_EQ(TextOf(field), "abc");
	const std::thread::id windowThread = WindowThread();
	EXPECT_NE(windowThread, std::this_thread::get_id());
	const std::vector<Handled> handled = Locked([&] { return window->handled; });
	ASSERT_EQ(std::count_if(handled.begin(), handled.end(),
				  [](const Handled& entry) { return entry.what == kChanged; }),
		3);
	for (const Handled& entry : handled)
		EXPECT_EQ(entry.thread, windowThread);
}

TEST_F(TypingTest, SetTextRaisesTheModificationMessageAfterTheCurrentHandler)
{
	BTextControl* field = AddField(BRect(10, 10, 200, 30), kChanged);
	constexpr uint32 kRewritten = 'rwrt';
	Locked([&] {
		window->onMessage = [&](uint32 what) {
			if (what != kAct)
				return;
			field->SetText("written");
			window->handled.push_back({kRewritten, std::this_thread::get_id()});
		};
	});
	window->PostMessage(kAct);
	ASSERT_TRUE(Settle());

	EXPECT_EQ(Codes(), (std::vector<uint32>{kAct, kRewritten, kChanged}));
	EXPECT_EQ(LineEditOf(field)->text(), QStringLiteral("written"));
}

// While keys keep coming as fast as Qt Test sends them, the window rewrites each small letter it
// finds as its capital and a running number. A key applied to a text older than the window's last
// rewrite would bring back a small letter the window had already numbered, and the numbers
// would run ahead of the letters.
TEST_F(TypingTest, KeysTypedDuringRewritesApplyToTheRewrittenText)
{
	BTextControl* field = AddField(BRect(10, 10, 280, 30), kChanged);
	int numbered = 0;  // window thread only
	Locked([&] {
		window->onMessage = [field, &numbered](uint32 what) {
			if (what != kChanged)
				return;
			std::string rewritten;
			for (char c : std::string(field->Text())) {
				if (!std::islower(c)) {
					rewritten += c;
					continue;
				}
				rewritten += static_cast<char>(std::toupper(c));
				rewritten += static_cast<char>('0' + numbered++ % 10);
			}
			if (rewritten == field->Text())
				return;
			// Slow enough that keys arrive while the handler runs.
			std::this_thread::sleep_for(std::chrono::microseconds(500));
			field->SetText(rewritten.c_str());
		};
	});

	std::string keys;
	std::string expected;
	for (int round = 0; round < 6; round++) {
		for (char c = 'a'; c <= 'z'; c++) {
			keys += c;
			expected += static_cast<char>(std::toupper(c));
			expected += static_cast<char>('0' + expected.size() / 2 % 10);
		}
	}
	Type(field, keys.c_str());

	EXPECT_EQ(TextOf(field), expected);
	EXPECT_EQ(LineEditOf(field)->text().toStdString(), expected);
	EXPECT_EQ(LineEditOf(field)->cursorPosition(), static_cast<int>(expected.size()));
}

TEST_F(TypingTest, MaxBytesRefusesTheFifthCharacter)
{
	BTextControl* field = AddField(BRect(10, 10, 200, 30), kChanged);
	Locked([&] { field->TextView()->SetMaxBytes(4); });
	ASSERT_TRUE(Settle());
	Type(field, "12345");

	EXPECT_EQ(TextOf(field), "1234");
	EXPECT_EQ(LineEditOf(field)->text(), QStringLiteral("1234"));
	const std::vector<uint32> codes = Codes();
	EXPECT_EQ(std::count(codes.begin(), codes.end(), kChanged), 4);
}

// A text view of its own types on the same path as a field: each key is stored in the view, and
// a key after the window rewrote the text lands on the rewritten text.
TEST_F(TypingTest, ATextViewTakesKeysAndTypesOnAfterARewrite)
{
	auto* area = Add(new BTextView(BRect(10, 40, 200, 80), "area", BRect(0, 0, 190, 40),
		B_FOLLOW_NONE, B_WILL_DRAW | B_NAVIGABLE));
	auto* edit = qobject_cast<QPlainTextEdit*>(kit_testing::WidgetOf(area));
	ASSERT_NE(edit, nullptr);
	QTest::mouseClick(edit->viewport(), Qt::LeftButton);
	QTest::keyClicks(edit, "ab");
	ASSERT_TRUE(Settle());
	EXPECT_EQ(Locked([&] { return std::string(area->Text()); }), "ab");

	Locked([&] { area->SetText("xy"); });
	QTest::keyClicks(edit, "z");
	ASSERT_TRUE(Settle());

	EXPECT_EQ(Locked([&] { return std::string(area->Text()); }), "xyz");
	EXPECT_EQ(edit->toPlainText(), QStringLiteral("xyz"));
}

// A text holds no NUL character however one arrives, pasted or from an input method: the view
// keeps the rest, the window reads all of it, and the widget shows what the view kept.
TEST_F(TypingTest, NulCharactersNeverEnterAText)
{
	BTextControl* field = AddField(BRect(10, 10, 200, 30), kChanged);
	auto* area = Add(new BTextView(BRect(10, 40, 200, 80), "area", BRect(0, 0, 190, 40),
		B_FOLLOW_NONE, B_WILL_DRAW | B_NAVIGABLE));
	const QString withNul = QStringLiteral("TILPGZ") + QChar(0) + QStringLiteral("A");
	struct Way {
		const char* name;
		std::function<void(QWidget*)> enter;
	};
	const Way ways[] = {
		{"pasted",
			[&](QWidget* widget) {
				QApplication::clipboard()->setText(withNul);
				QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
			}},
		{"from an input method",
			[&](QWidget* widget) {
				QInputMethodEvent commit;
				commit.setCommitString(withNul);
				QCoreApplication::sendEvent(widget, &commit);
			}},
	};
	auto* areaEdit = qobject_cast<QPlainTextEdit*>(kit_testing::WidgetOf(area));
	ASSERT_NE(areaEdit, nullptr);
	struct Into {
		const char* name;
		QWidget* widget;
		BTextView* view;
		std::function<QString()> shown;
	};
	const Into intos[] = {
		{"a field", LineEditOf(field), field->TextView(),
			[&] { return LineEditOf(field)->text(); }},
		{"a text view", areaEdit, area, [&] { return areaEdit->toPlainText(); }},
	};
	for (const Into& into : intos) {
		for (const Way& way : ways) {
			SCOPED_TRACE(std::string(way.name) + " into " + into.name);
			Locked([&] { into.view->SetText(""); });
			ASSERT_TRUE(Settle());
			QTest::mouseClick(into.widget, Qt::LeftButton);
			way.enter(into.widget);
			ASSERT_TRUE(Settle());
			EXPECT_EQ(Locked([&] { return std::string(into.view->Text()); }), "TILPGZA");
			EXPECT_EQ(Locked([&] { return into.view->TextLength(); }), 7);
			EXPECT_EQ(into.shown(), QStringLiteral("TILPGZA"));
		}
	}
}

// A paste that the window's reader spreads over its fields is cut to each field's limit without
// splitting a character: a field of three bytes keeps the first of two two-byte letters.
TEST_F(TypingTest, APasteSpreadOverFieldsIsCutBetweenCharacters)
{
	BTextControl* field = AddField(BRect(10, 10, 200, 30), kChanged);
	Locked([&] {
		field->TextView()->SetMaxBytes(3);
		window->SetPasteReader([field](std::string_view, BTextControl*) {
			return PasteSpread{{{field, "\u00e9\u00e9"}}, ""};
		});
	});
	ASSERT_TRUE(Settle());
	QTest::mouseClick(LineEditOf(field), Qt::LeftButton);
	QApplication::clipboard()->setText(QStringLiteral("anything"));
	QTest::keyClick(LineEditOf(field), Qt::Key_V, Qt::ControlModifier);
	ASSERT_TRUE(Settle());

	EXPECT_EQ(TextOf(field), "\u00e9");
	EXPECT_EQ(LineEditOf(field)->text(), QString::fromUtf8("\u00e9"));
}

// A paste that no reader spreads goes in at the selection, cut to the room the field has left
// without splitting a character: a four-byte letter is a single character, not two halves.
TEST_F(TypingTest, APlainPasteIsCutToTheRoomLeftBetweenCharacters)
{
	struct Case {
		const char* name;
		const char* text;
		int selectedFromEnd;  // characters selected with Shift+Left from the end
		int32 maxBytes;
		const char* pasted;
		const char* expected;
	};
	const Case cases[] = {
		{"room for one and a half letters", "", 0, 7, "\U0001F600\U0001F600", "\U0001F600"},
		{"a selection makes room", "ab", 1, 6, "\u00e9\U0001F600", "a\u00e9"},
	};
	BTextControl* field = AddField(BRect(10, 10, 200, 30), kChanged);
	for (const Case& paste : cases) {
		SCOPED_TRACE(paste.name);
		Locked([&] {
			field->TextView()->SetMaxBytes(paste.maxBytes);
			field->SetText(paste.text);
		});
		ASSERT_TRUE(Settle());
		QLineEdit* edit = LineEditOf(field);
		QTest::mouseClick(edit, Qt::LeftButton);
		QTest::keyClick(edit, Qt::Key_End);
		for (int i = 0; i < paste.selectedFromEnd; i++)
			QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
		QApplication::clipboard()->setText(QString::fromUtf8(paste.pasted));
		QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
		ASSERT_TRUE(Settle());

		EXPECT_EQ(TextOf(field), paste.expected);
		EXPECT_EQ(edit->text(), QString::fromUtf8(paste.expected));
	}
}

TEST_F(TypingTest, AFocusMoveRequestedByAHandlerLandsOnItsField)
{
	BTextControl* first = AddField(BRect(10, 10, 100, 30), kChanged);
	BTextControl* second = AddField(BRect(110, 10, 200, 30), kOtherChanged);
	Locked([&] {
		window->onMessage = [&](uint32 what) {
			if (what == kChanged && first->TextView()->TextLength() == 2)
				second->MakeFocus(true);
		};
	});
	Type(first, "12");

	EXPECT_TRUE(Locked([&] { return second->IsFocus() && !first->IsFocus(); }));
	EXPECT_EQ(Locked([&] { return window->CurrentFocus(); }), second);
	EXPECT_EQ(QApplication::focusWidget(), LineEditOf(second));

	// Typing goes on where the focus went.
	QTest::keyClicks(QApplication::focusWidget(), "34");
	ASSERT_TRUE(Settle());
	EXPECT_EQ(TextOf(first), "12");
	EXPECT_EQ(TextOf(second), "34");
}

// Keys meet the window only at rest: the keys after the one that makes a slow handler move the
// focus wait for the move, and land in the field the focus went to.
TEST_F(TypingTest, KeysTypedWithoutAPauseFollowAFocusMove)
{
	BTextControl* first = AddField(BRect(10, 10, 100, 30), kChanged);
	BTextControl* second = AddField(BRect(110, 10, 200, 30), kOtherChanged);
	Locked([&] {
		window->onMessage = [&](uint32 what) {
			if (what != kChanged || first->TextView()->TextLength() != 2)
				return;
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
			second->MakeFocus(true);
		};
	});
	QTest::mouseClick(LineEditOf(first), Qt::LeftButton);
	ASSERT_TRUE(Settle());
	TypeIntoTheWindow("1234");
	ASSERT_TRUE(Settle());

	EXPECT_EQ(TextOf(first), "12");
	EXPECT_EQ(TextOf(second), "34");
}

// A window's shortcut waits its turn behind the keys typed before it.
TEST_F(TypingTest, AShortcutRightAfterKeysSeesThemTyped)
{
	BTextControl* field = AddField(BRect(10, 10, 200, 30), kChanged);
	std::string seen;  // window thread, then read after Settle()
	Locked([&] {
		window->AddShortcut('K', B_COMMAND_KEY, new BMessage(kProbe));
		window->onMessage = [&](uint32 what) {
			if (what == kChanged)
				std::this_thread::sleep_for(std::chrono::milliseconds(20));
			else if (what == kProbe)
				seen = field->Text();
		};
	});
	ASSERT_TRUE(Settle());
	QTest::mouseClick(LineEditOf(field), Qt::LeftButton);
	ASSERT_TRUE(Settle());
	TypeIntoTheWindow("ab");
	QTest::keyClick(kit_testing::WidgetOf(window)->windowHandle(), Qt::Key_K, Qt::ControlModifier);
	ASSERT_TRUE(Settle());

	EXPECT_EQ(Locked([&] { return seen; }), "ab");
}

// A window that never comes to rest still takes its input, a moment later.
TEST_F(TypingTest, InputReachesAWindowThatNeverRests)
{
	BTextControl* field = AddField(BRect(10, 10, 200, 30), kChanged);
	std::atomic<bool> busy{true};
	Locked([&] {
		window->onMessage = [&](uint32 what) {
			if (what != kAct || !busy)
				return;
			// Busy without the lock, so that the GUI thread is never starved of it: only the
			// valve can let the keys in.
			window->Unlock();
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
			window->Lock();
			window->PostMessage(kAct);
		};
	});
	QTest::mouseClick(LineEditOf(field), Qt::LeftButton);
	ASSERT_TRUE(Settle());
	window->PostMessage(kAct);
	TypeIntoTheWindow("ab");

	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
	while (TextOf(field) != "ab" && std::chrono::steady_clock::now() < deadline)
		QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
	EXPECT_EQ(TextOf(field), "ab");
	busy = false;
	ASSERT_TRUE(Settle());
}

TEST_F(TypingTest, NoFieldHasTheFocusUntilOneIsGivenIt)
{
	BTextControl* field = AddField(BRect(10, 10, 200, 30), kChanged);
	EXPECT_EQ(Locked([&] { return window->CurrentFocus(); }), nullptr);
	EXPECT_FALSE(LineEditOf(field)->hasFocus());

	QTest::mouseClick(LineEditOf(field), Qt::LeftButton);
	ASSERT_TRUE(Settle());
	EXPECT_TRUE(Locked([&] { return field->IsFocus(); }));
}

}  // namespace
}  // namespace kit_tests
