// SPDX-License-Identifier: MIT
// Codes typed into each converter window at full speed: the click on "Clear", the click into the
// first field and every key go to the window as the window system hands them on, one right after
// the other, with no pause for the window's cascades. Once the window is at rest, its fields must
// hold the code as typed and the patch the library gives for it, however the focus moved between
// the fields meanwhile. Each code is the one the library writes for a random patch, so that no
// rewrite at rest changes it.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AppTesting.h"
#include "Consoles.h"
#include "ConverterCore.h"
#include "Sanitizers.h"

using namespace app_testing;
using namespace stress;

namespace {

constexpr int kCodes = 200;
// Under a sanitizer every key costs many times as much.
constexpr int kCodesUnderSanitizer = 40;

struct Typed {
	const char* first;  // the field clicked before typing
	std::string keys;
	std::vector<std::pair<Field, std::string>> expected;  // every field's text at rest
};

using Random = std::mt19937;

std::string HexDigits(Random& random, int count)
{
	static constexpr char kDigits[] = "0123456789ABCDEF";
	std::string digits;
	for (int i = 0; i < count; i++)
		digits += kDigits[std::uniform_int_distribution<int>(0, 15)(random)];
	return digits;
}

std::string Str(const CString& text)
{
	return text.String();
}

// NES codes of six and eight letters.
bool DrawNes(Random& random, Typed& typed)
{
	if (random() % 2 == 0) {
		const std::string hex = Str(NES6GGtoHex(NES6HextoGG(HexDigits(random, 6).c_str())));
		const std::string code = Str(NES6HextoGG(hex.c_str()));
		typed = {"gg1", code,
			{{{"gg1", 0}, code}, {{"hc1", 0}, hex.substr(0, 4)}, {{"hc2", 0}, ""},
				{{"hc3", 0}, hex.substr(4, 2)}}};
		return true;
	}
	const std::string hex = Str(NES8GGtoHex(NES8HextoGG(HexDigits(random, 8).c_str())));
	const std::string code = Str(NES8HextoGG(hex.c_str()));
	typed = {"gg1", code,
		{{{"gg1", 0}, code}, {{"hc1", 0}, hex.substr(0, 4)}, {{"hc2", 0}, hex.substr(4, 2)},
			{{"hc3", 0}, hex.substr(6, 2)}}};
	return true;
}

// Codes of two groups of four, the focus moving on after the first.
template<CString (*ToHex)(CString), CString (*ToCode)(CString), int kHexLength, int kAddressLength>
bool DrawTwoGroups(Random& random, Typed& typed)
{
	const std::string hex = Str(ToHex(ToCode(HexDigits(random, kHexLength).c_str())));
	const std::string code = Str(ToCode(hex.c_str()));
	if (hex.find('-') != std::string::npos)
		return false;
	typed = {"gg1", code,
		{{{"gg1", 0}, code.substr(0, 4)}, {{"gg2", 0}, code.substr(4, 4)},
			{{"hc1", 0}, hex.substr(0, kAddressLength)}, {{"hc2", 0}, hex.substr(kAddressLength)}}};
	return true;
}

// Game Boy codes (the console chosen when the window opens) of six and nine letters, typed in
// groups of three, the focus moving on after each.
bool DrawGameBoy(Random& random, Typed& typed)
{
	const bool nine = random() % 2 == 0;
	const std::string drawn = HexDigits(random, nine ? 9 : 6);
	const std::string hex = nine ? Str(GB9GGtoHex(GB9HextoGG(drawn.c_str(), false), false))
								 : Str(GB6GGtoHex(GB6HextoGG(drawn.c_str(), false), false));
	if (hex.find('-') != std::string::npos)
		return false;
	const std::string code =
		Str(nine ? GB9HextoGG(hex.c_str(), false) : GB6HextoGG(hex.c_str(), false));
	typed = {"gg1", code,
		{{{"gg1", 0}, code.substr(0, 3)}, {{"gg2", 0}, code.substr(3, 3)},
			{{"gg3", 0}, code.substr(6)}, {{"hc1", 0}, hex.substr(0, 4)},
			{{"hc2", 0}, nine ? hex.substr(4, 2) : ""}, {{"hc3", 0}, hex.substr(hex.size() - 2)}}};
	// The XOR digit of a six-letter code is whatever the window held before.
	if (nine)
		typed.expected.push_back({{"hc3", 1}, hex.substr(6, 1)});
	return true;
}

struct Window {
	const char* name;                            // of its console
	bool (*draw)(Random& random, Typed& typed);  // false: draw again
	int firstGroup;  // letters before the focus first moves on; 0: it does not
};

void PrintTo(const Window& window, std::ostream* out)
{
	*out << window.name;
}

// The NES window first: its focus does not move on while a code is typed.
const Window kWindows[] = {
	{"Nes", &DrawNes, 0},
	{"Snes", &DrawTwoGroups<SNESGGtoHex, SNESHextoGG, 8, 6>, 4},
	{"Genesis", &DrawTwoGroups<GenGGtoHex, GenHextoGG, 10, 6>, 4},
	{"GBoy", &DrawGameBoy, 3},
};

const Console& ConsoleNamed(const char* name)
{
	for (const Console& console : AllConsoles()) {
		if (std::string(console.name) == name)
			return console;
	}
	throw std::invalid_argument(name);
}

class FullSpeedTest : public LauncherWindowTest, public ::testing::WithParamInterface<Window> {
protected:
	void SetUp() override
	{
		LauncherWindowTest::SetUp();
		window = Open(launcher, ConsoleNamed(GetParam().name));
		ASSERT_NE(window, nullptr);
		handle = kit_testing::WidgetOf(window)->windowHandle();
		ASSERT_NE(handle, nullptr);
	}

	// A click as the window system hands it to the window, at the middle of the widget.
	void ClickAt(QWidget* widget)
	{
		const QPoint middle = widget->mapTo(kit_testing::WidgetOf(window), widget->rect().center());
		QTest::mouseClick(handle, Qt::LeftButton, {}, middle);
	}

	// Each code in turn after "Clear" and a click into its first field, without a pause; `enter`
	// sends its keys. Every code must end as the library's.
	void ExpectEveryCodeAtRest(const std::function<void(const std::string& code)>& enter)
	{
		Random random(2026);
		QWidget* clear = kit_testing::WidgetOf(ControlLabelled(window, "Clear"));
		const int codes = kSanitizer ? kCodesUnderSanitizer : kCodes;
		int wrong = 0;
		for (int drawn = 0; drawn < codes;) {
			Typed typed;
			if (!GetParam().draw(random, typed))
				continue;
			drawn++;
			ClickAt(clear);
			ClickAt(kit_testing::LineEditOf(FieldNamed(window, typed.first)));
			enter(typed.keys);
			ASSERT_TRUE(kit_testing::Settle());

			std::string shown;
			bool right = true;
			for (const auto& [field, expected] : typed.expected) {
				const std::string text = TextOf(FieldOf(window, field));
				shown += text + " ";
				right = right && text == expected;
			}
			if (!right && ++wrong <= 5)
				ADD_FAILURE() << "entered " << typed.keys << ", the fields read " << shown;
		}
		EXPECT_EQ(wrong, 0) << "of " << codes << " codes";
		std::printf("%s: %d of %d codes entered at full speed ended wrong\n", GetParam().name,
			wrong, codes);
	}

	void Type(const std::string& keys)
	{
		for (const char key : keys)
			QTest::keyClick(handle, key);
	}

	BWindow* window = nullptr;
	QWindow* handle = nullptr;
};

TEST_P(FullSpeedTest, EveryCodeTypedWithoutAPauseEndsAsTheLibrarysAtRest)
{
	ExpectEveryCodeAtRest([this](const std::string& code) { Type(code); });
}

// The windows whose focus moves on while a code is typed: the first group pasted, and the rest
// typed right after it.
class FirstGroupPastedTest : public FullSpeedTest {};

TEST_P(FirstGroupPastedTest, KeysRightAfterThePasteFollowTheFocus)
{
	const int group = GetParam().firstGroup;
	ExpectEveryCodeAtRest([this, group](const std::string& code) {
		QApplication::clipboard()->setText(QString::fromStdString(code.substr(0, group)));
		QTest::keyClick(handle, Qt::Key_V, Qt::ControlModifier);
		Type(code.substr(static_cast<std::size_t>(group)));
	});
}

INSTANTIATE_TEST_SUITE_P(Windows, FullSpeedTest, ::testing::ValuesIn(kWindows), CaseName());
INSTANTIATE_TEST_SUITE_P(Windows, FirstGroupPastedTest,
	::testing::ValuesIn(std::begin(kWindows) + 1, std::end(kWindows)), CaseName());

}  // namespace
