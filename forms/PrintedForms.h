// SPDX-License-Identifier: MIT
// The printed forms of Game Genie codes and patches, as code lists and cheat files write them:
//
//   console   code                          patch
//   nes       SXIOPO, AEKPTZGE              AAAA:VV, AAAA?CC:VV (CC the compare value)
//   snes      DD62-6DAD                     AAAAAA:VV
//   genesis   RFAA-A6VR                     AAAAAA:VVVV
//   gb, gg    00A-17B, 00A-17B-C49          AAAA:VV, AAAA?CC:VV
//
// Case does not matter and the dashes between a code's groups may be left out, but for SNES,
// whose eight letters without a dash may as well be a Pro Action Replay patch. Reading a form
// checks its letters, lengths and separators and, for the Game Boy and the Game Gear, the range of
// addresses; it never converts: conversions are the library's. Plain functions without state.
#ifndef FORMS_PRINTED_FORMS_H
#define FORMS_PRINTED_FORMS_H

#include <string>
#include <string_view>

#include "Console.h"
#include "ShortText.h"

enum class FormKind {
	Code,       // letters holds the code
	Patch,      // address, compare and value hold the patch
	Ambiguous,  // eight SNES letters without a dash: a code or a patch; reason shows both
	Bad         // reason says what is wrong
};

struct PrintedForm {
	FormKind kind = FormKind::Bad;
	// A code's letters, upper case, without dashes.
	std::string letters;
	// A patch's hexadecimal digits, upper case. A NES address is as it was printed: with bit 15
	// set (8000-FFFF) or not.
	std::string address;
	std::string compare;  // empty when the patch has none
	std::string value;
	// Why the text is not a form of the console, precise enough to fix it, ending with
	// "did you mean '...'?" where a likely typo explains it. It does not repeat the text.
	std::string reason;
};

// Reads one code or patch of the console; part holds no '+'.
PrintedForm ReadPrintedForm(Console console, std::string_view part);
// The same for a part that its reader knows to be a code or a patch (meant): eight SNES letters
// without a dash are then read as that, never as Ambiguous.
PrintedForm ReadPrintedFormAs(Console console, std::string_view part, FormKind meant);

// A code's letters: nine at the most. A patch's field: six digits at the most.
using FormLetters = ShortText<9>;
using FormDigits = ShortText<6>;

// What reading a form finds, as PrintedForm holds it but in fixed buffers: reading a good form
// into it allocates nothing. Its texts are empty unless kind says they hold a code or a patch.
struct FormReading {
	FormKind kind = FormKind::Bad;
	FormLetters letters;
	FormDigits address;
	FormDigits compare;
	FormDigits value;
};

// ReadPrintedForm into reading, which is reused; reason is set only when the part is neither a
// code nor a patch.
void ReadForm(Console console, std::string_view part, FormReading& reading, std::string& reason);
// ReadForm without the reason, for a caller that tries a text on many consoles: a text that is
// not a form of the console costs no words.
FormKind ReadFormQuietly(Console console, std::string_view part, FormReading& reading);

// The printed form of a code's letters: SNES and Genesis with a dash after four letters, Game
// Boy and Game Gear in groups of three joined by dashes, NES as they are.
std::string PrintedCode(Console console, std::string_view letters);
// The same into printed, which has room for PrintedCodeLength characters; gives their number.
size_t PrintCode(Console console, std::string_view letters, char* printed);
size_t PrintedCodeLength(Console console, size_t letters);

// The printed form of a patch's digits, compare empty when it has none. A NES address is printed
// as the CPU sees it, with bit 15 set (8000-FFFF).
std::string PrintedPatch(Console console, std::string_view address, std::string_view compare,
	std::string_view value);
// The same into printed, which has room for PrintedPatchLength characters; gives their number.
size_t PrintPatch(Console console, std::string_view address, std::string_view compare,
	std::string_view value, char* printed);
size_t PrintedPatchLength(std::string_view address, std::string_view compare,
	std::string_view value);

// The address of a printed patch as the library takes it: a NES address without bit 15.
std::string LibraryAddress(Console console, std::string_view printed);

#endif  // FORMS_PRINTED_FORMS_H
