// SPDX-License-Identifier: MIT
// Qt's own command-line options, which every Qt application accepts (-platform offscreen,
// -style fusion, -reverse, -session NAME...): Qt takes them first, and the program reads its own
// options from what is left. Qt-free, for the program's main().
#ifndef KIT_QT_OPTIONS_H
#define KIT_QT_OPTIONS_H

#include <string>
#include <string_view>
#include <vector>

namespace kit {

// For main(), before it reads its own options: takes Qt's options out of argv, the rest keeping
// its order, and returns the new argc (argv[argc] is then null). The session hands Qt the options
// of the process's command line itself.
int TakeQtOptions(int argc, char** argv);

// For the session: a command line (the program first) without Qt's options, the rest in its
// order; Qt's are kept, in place of those taken before, for the session's QApplication.
std::vector<std::string> TakeQtOptions(const std::vector<std::string>& arguments);
// The options the session took, a value's option before its value.
const std::vector<std::string>& TakenQtOptions();
// The value given last to the taken option NAME (without its dashes; the option itself for one
// that takes no value), or null when it was not given.
const char* TakenQtOptionValue(std::string_view name);

}  // namespace kit

#endif  // KIT_QT_OPTIONS_H
