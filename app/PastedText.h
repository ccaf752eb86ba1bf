// SPDX-License-Identifier: MIT
#ifndef PASTED_TEXT_H
#define PASTED_TEXT_H

#include <string>
#include <string_view>

// A pasted text as a code list prints it, whatever page or document it was copied from: Unicode
// blanks (a no-break space...) read as ' ', the marks that show as nothing (a zero-width space, the
// left-to-right and right-to-left marks, a byte-order mark...) dropped, Unicode dashes read as
// '-', letters upper case, blanks and line ends around it dropped. Any other character stays.
std::string CleanedPaste(std::string_view pasted);

#endif
