// SPDX-License-Identifier: MIT
#include "QtOptions.h"

#include <algorithm>
#include <string_view>

namespace kit {
namespace {

enum class Value { None, Next, NextOrJoined };

struct QtOption {
	std::string_view name;
	Value value;
};

// The options that QGuiApplication and QApplication take out of argv on every platform, each
// written with one dash or two; a value follows as the next argument, or for some after '='.
constexpr QtOption kQtOptions[] = {
	{"platform", Value::Next},
	{"platformpluginpath", Value::Next},
	{"platformtheme", Value::Next},
	{"plugin", Value::Next},
	{"qwindowgeometry", Value::Next},
	{"qwindowicon", Value::Next},
	{"qwindowtitle", Value::Next},
	{"session", Value::Next},
	{"style", Value::NextOrJoined},
	{"stylesheet", Value::NextOrJoined},
	{"reverse", Value::None},
	{"widgetcount", Value::None},
};

std::vector<std::string> sTaken;

// The option's name without its dashes, or empty when the argument is no option.
std::string_view OptionName(const char* argument)
{
	std::string_view name(argument);
	if (name.size() < 2 || name[0] != '-')
		return {};
	name.remove_prefix(name[1] == '-' ? 2 : 1);
	return name;
}

// How many arguments from argv[i] on are one of Qt's options: 0, 1 or 2. An option that wants
// a value and has none is not Qt's, so that it is refused as an unknown option.
int QtOptionLength(int i, int argc, char** argv)
{
	const std::string_view argument = OptionName(argv[i]);
	const std::string_view name = argument.substr(0, argument.find('='));
	for (const QtOption& option : kQtOptions) {
		if (name != option.name)
			continue;
		if (name.size() < argument.size())
			return option.value == Value::NextOrJoined ? 1 : 0;
		if (option.value == Value::None)
			return 1;
		return i + 1 < argc ? 2 : 0;
	}
	return 0;
}

// Splits argv[1...] into Qt's options and the rest, each in its order.
template<typename Keep, typename Take>
void SplitQtOptions(int argc, char** argv, Keep keep, Take take)
{
	for (int i = 1; i < argc;) {
		const int length = QtOptionLength(i, argc, argv);
		if (length == 0)
			keep(i++);
		for (const int end = i + length; i < end; i++)
			take(i);
	}
}

}  // namespace

int TakeQtOptions(int argc, char** argv)
{
	if (argc == 0)
		return 0;
	int kept = 1;
	SplitQtOptions(
		argc, argv, [&](int i) { argv[kept++] = argv[i]; }, [](int) {});
	argv[kept] = nullptr;
	return kept;
}

std::vector<std::string> TakeQtOptions(const std::vector<std::string>& arguments)
{
	std::vector<char*> argv;
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	std::vector<std::string> rest;
	if (!arguments.empty())
		rest.push_back(arguments.front());
	sTaken.clear();
	SplitQtOptions(
		static_cast<int>(argv.size()), argv.data(), [&](int i) { rest.push_back(arguments[i]); },
		[&](int i) { sTaken.push_back(arguments[i]); });
	return rest;
}

const std::vector<std::string>& TakenQtOptions()
{
	return sTaken;
}

const char* TakenQtOptionValue(std::string_view name)
{
	std::vector<char*> taken;
	for (std::string& option : sTaken)
		taken.push_back(option.data());
	const char* value = nullptr;
	const int count = static_cast<int>(taken.size());
	for (int i = 0; i < count;) {
		const int length = QtOptionLength(i, count, taken.data());
		const std::string_view option = OptionName(taken[i]);
		const std::size_t equals = option.find('=');
		if (option.substr(0, equals) == name) {
			value = length == 2                    ? taken[i + 1]
				: equals != std::string_view::npos ? option.data() + equals + 1
												   : taken[i];
		}
		i += std::max(length, 1);
	}
	return value;
}

}  // namespace kit
