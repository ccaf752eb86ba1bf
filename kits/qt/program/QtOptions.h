// Qt's own command-line options, which every Qt application accepts (-platform offscreen,
// -style fusion, -reverse, -session NAME...): a program of the kit hands them to Qt first and
// reads its own options from what is left. Qt-free, for the program's main().
#ifndef KIT_QT_OPTIONS_H
#define KIT_QT_OPTIONS_H

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Takes Qt's options out of argv, the rest keeping its order, and keeps them (in place of those
// taken before) for the session's QApplication. Returns the new argc (argv[argc] is then null). Main thread, before the
// BApplication is made.
int TakeQtOptions(int argc, char** argv);

// A command line (the program first) without Qt's options, the rest in its order: what the
// session hands the application as the process's arguments, and a second start's.
std::vector<std::string> WithoutQtOptions(const std::vector<std::string>& arguments);

// The options taken, with a value's option before its value; for the session.
const std::vector<char*>& TakenQtOptions();
// The value given last to the taken option NAME (without its dashes; the option itself for one
// that takes no value), or null when it was not given.
const char* TakenQtOptionValue(std::string_view name);

}  // namespace kit

#endif  // KIT_QT_OPTIONS_H
