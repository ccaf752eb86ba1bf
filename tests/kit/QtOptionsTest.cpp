// SPDX-License-Identifier: MIT
// Qt's options on a program's command line: the kit takes out exactly what Qt takes, and leaves
// the program's own options in their order.
#include <QApplication>

#include <QtOptions.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// argv over a copy of the arguments, null-terminated, as main() gets it.
class Argv {
public:
	// The pointers lead into the strings of the copy, so text must not change once they are taken.
	// The closing null is in pointers only.
	explicit Argv(const Arguments& arguments) : text(arguments)
	{
		for (std::string& argument : text)
			pointers.push_back(argument.data());
		pointers.push_back(nullptr);
	}

	// Counts the strings, not the pointers, so the closing null is left out; it stays at the
	// number given even after options were taken.
	int Count() const { return static_cast<int>(text.size()); }
	char** Data() { return pointers.data(); }

	// Reads the pointers rather than text, because taking options rearranges the pointers while
	// text still holds all that was given. The argc to pass is the one left after the taking.
	Arguments Kept(int argc) const { return Arguments(pointers.begin(), pointers.begin() + argc); }

private:
	Arguments text;
	std::vector<char*> pointers;
};

struct TakeCase {
	const char* why;
	Arguments given;
	Arguments kept;
};

// In the second row --style=fusion and -reverse go alone and --session takes s1 with it, so three
// of seven arguments stay.
const TakeCase kTakeCases[] = {
	{"a platform before ours", {"Varkel", "-platform", "offscreen", "--version"},
		{"Varkel", "--version"}},
	{"two dashes, a joined style, a flag, among ours",
		{"Varkel", "--help", "--style=fusion", "-reverse", "x", "--session", "s1"},
		{"Varkel", "--help", "x"}},
	{"an option that wants a value and has none is left to be refused", {"Varkel", "-session"},
		{"Varkel", "-session"}},
	{"a joined value only where Qt reads one", {"Varkel", "-platform=offscreen"},
		{"Varkel", "-platform=offscreen"}},
	{"names that only begin like Qt's", {"Varkel", "-styles", "-reversed", "--bogus"},
		{"Varkel", "-styles", "-reversed", "--bogus"}},
	{"no arguments", {"Varkel"}, {"Varkel"}},
};

TEST(QtOptionsTest, TakesQtsOptionsAndKeepsTheRestInOrder)
{
	for (const TakeCase& row : kTakeCases) {
		SCOPED_TRACE(row.why);
		Argv argv(row.given);
		const int argc = kit::TakeQtOptions(argv.Count(), argv.Data());
		EXPECT_EQ(argv.Kept(argc), row.kept);
		// The shortened list must end in a null as main()'s does, or code that walks to the null
		// would run on into leftover pointers.
		EXPECT_EQ(argv.Data()[argc], nullptr);
	}
}

TEST(QtOptionsTest, TheSessionKeepsQtsOptionsAndGivesTheApplicationTheRest)
{
	for (const TakeCase& row : kTakeCases) {
		SCOPED_TRACE(row.why);
		EXPECT_EQ(kit::TakeQtOptions(row.given), row.kept);
	}
	EXPECT_EQ(kit::TakeQtOptions(Arguments()), Arguments());
	// The record holds only the latest call: -platform offscreen, taken in the loop above, is not
	// in the list expected next.
	EXPECT_EQ(kit::TakeQtOptions(kTakeCases[1].given), kTakeCases[1].kept);
	// Options are recorded as they were spelled, dashes included, and a separate value follows as
	// an entry of its own.
	EXPECT_EQ(kit::TakenQtOptions(), Arguments({"--style=fusion", "-reverse", "--session", "s1"}));
}

// Every option the kit takes, with a harmless value, as one dash and as two.
const Arguments kEveryQtOption = {"-platform", "offscreen", "-platformpluginpath", "/nonexistent",
	"-platformtheme", "none", "-plugin", "none", "-qwindowgeometry", "100x100", "-qwindowicon",
	"none", "-qwindowtitle", "Title", "-session", "s1", "-style", "fusion", "-stylesheet",
	"/nonexistent.qss", "-reverse", "-widgetcount", "-style=fusion",
	"-stylesheet=/nonexistent.qss"};

Arguments WithDashes(const std::string& dashes)
{
	Arguments arguments{"program"};
	// With two dashes "-style=fusion" becomes "--style=fusion", while a value such as "offscreen"
	// goes in unchanged.
	for (const std::string& argument : kEveryQtOption)
		arguments.push_back(argument[0] == '-' ? dashes + argument.substr(1) : argument);
	// Stands last to show that the option before it does not swallow what follows.
	arguments.push_back("--ours");
	return arguments;
}

TEST(QtOptionsTest, QtTakesEveryOptionTheKitTakes)
{
	for (const char* dashes : {"-", "--"}) {
		SCOPED_TRACE(dashes);
		const Arguments given = WithDashes(dashes);
		Argv forKit(given);
		EXPECT_EQ(forKit.Kept(kit::TakeQtOptions(forKit.Count(), forKit.Data())),
			Arguments({"program", "--ours"}));

		// A fresh argv, since the kit has already shortened the first one.
		Argv forQt(given);
		int argc = forQt.Count();
		// QApplication takes argc by reference and lowers it as it removes its options, so argc is
		// read only afterwards. Both argc and argv must outlive the application, which is why they
		// are declared before it.
		const QApplication application(argc, forQt.Data());
		EXPECT_EQ(forQt.Kept(argc), Arguments({"program", "--ours"}));
	}
}

TEST(QtOptionsTest, AnOptionsValueIsTheOneGivenLast)
{
	// The style is given twice, first as a separate value and then joined; -qwindowtitle takes the
	// next argument whatever it looks like.
	kit::TakeQtOptions(Arguments{"Varkel", "-style", "windows", "-reverse", "--style=fusion",
		"-qwindowtitle", "-platform"});
	EXPECT_STREQ(kit::TakenQtOptionValue("style"), "fusion");
	// A flag has no value, so the option itself is returned as it was written.
	EXPECT_STREQ(kit::TakenQtOptionValue("reverse"), "-reverse");
	// The window title that reads like an option is a value, not the platform option.
	EXPECT_EQ(kit::TakenQtOptionValue("platform"), nullptr);
	EXPECT_STREQ(kit::TakenQtOptionValue("qwindowtitle"), "-platform");
}

}  // namespace
