#include "QtOptions.h"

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

std::vector<char*> sTaken;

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

}  // namespace

int TakeQtOptions(int argc, char** argv)
{
	sTaken.clear();
	int kept = argc > 0 ? 1 : 0;
	for (int i = kept; i < argc;) {
		const int length = QtOptionLength(i, argc, argv);
		if (length == 0) {
			argv[kept++] = argv[i++];
			continue;
		}
		sTaken.insert(sTaken.end(), argv + i, argv + i + length);
		i += length;
	}
	argv[kept] = nullptr;
	return kept;
}

std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& arguments)
{
	std::vector<char*> argv;
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	const int count = static_cast<int>(argv.size());
	std::vector<std::string> rest;
	for (int i = 0; i < count;) {
		const int length = i == 0 ? 0 : QtOptionLength(i, count, argv.data());
		if (length == 0)
			rest.push_back(arguments[i++]);
		i += length;
	}
	return rest;
}

const std::vector<char*>& TakenQtOptions()
{
	return sTaken;
}

const char* TakenQtOptionValue(std::string_view name)
{
	const char* value = nullptr;
	const int count = static_cast<int>(sTaken.size());
	for (int i = 0; i < count;) {
		const int length = QtOptionLength(i, count, sTaken.data());
		const std::string_view option = OptionName(sTaken[i]);
		const std::size_t equals = option.find('=');
		if (option.substr(0, equals) == name) {
			value = length == 2                    ? sTaken[i + 1]
				: equals != std::string_view::npos ? option.data() + equals + 1
												   : sTaken[i];
		}
		i += length;
	}
	return value;
}

}  // namespace kit
