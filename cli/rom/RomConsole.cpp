/*
 * Maps a console to its fixed display text; a value outside the enum gives an empty text, not
 * null.
 */
#include "RomConsole.h"

namespace rom {

const char* ConsoleName(Console console)
{
	switch (console) {
		case Console::Nes: return "NES";
		case Console::Snes: return "SNES";
		case Console::Genesis: return "Genesis";
		case Console::GameBoy: return "Game Boy";
		case Console::GameGear: return "Game Gear";
	}
	return "";
}

}  // namespace rom
