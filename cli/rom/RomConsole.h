// The consoles whose ROM files the command reads, and how messages name them.
#ifndef ROM_CONSOLE_H
#define ROM_CONSOLE_H

namespace rom {

enum class Console { Nes, Snes, Genesis, GameBoy, GameGear };

const char* ConsoleName(Console console);

}  // namespace rom

#endif  // ROM_CONSOLE_H
