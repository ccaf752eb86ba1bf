// What the code of one cheat is, for checking cheat files: Game Genie codes and raw patches of its
// console, templates for the user to fill in, other devices' codes, or an error with its reason.
#ifndef CLI_CHEAT_VERDICT_H
#define CLI_CHEAT_VERDICT_H

#include <string>
#include <string_view>

#include "Console.h"

enum class CheatKind { GameGenie, RawPatch, Template, OtherDevice, Error };

struct CheatVerdict {
	CheatKind kind = CheatKind::Error;
	// For an error: "'CODE': reason", as convert gives it.
	std::string problem;
};

// Judges a cheat's code, its parts joined by '+'. A cheat with a faulty part is an error, one with
// a template part a template, one with another device's part another device's; a cheat of good
// parts counts as Game Genie when one of them is a code. following is the rest of the code's
// line in a plain list, as for convert.
CheatVerdict JudgeCheat(Console console, std::string_view code, std::string_view following = {});

// A code of the console's length whose only faults are placeholders: '#', '*' or '?' anywhere,
// or '-' standing for a letter; where there is one, letters X, Y and Z that the console's codes
// lack count as placeholders too (?XBA-5D0C).
bool IsTemplate(Console console, std::string_view part);

// A Pro Action Replay or GameShark code: eight hexadecimal digits, without a separator, as
// HHHH-HHHH, or as HHHHHH:HH.
bool IsOtherDevicesCode(std::string_view part);

#endif  // CLI_CHEAT_VERDICT_H
