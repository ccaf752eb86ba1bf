// SPDX-License-Identifier: MIT
// What every function of the C interface does where the caller's data meets ours: read a value
// of one of zandor.h's enumerations (a console among them), copy a text into the caller's buffer,
// and keep every exception inside, as an error value.
#ifndef LIB_C_BOUNDARY_H
#define LIB_C_BOUNDARY_H

#include <zandor/zandor.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

#include "Console.h"

// The caller's value of an enumeration whose values run from 0 to last, or none. C lets a caller
// pass any number as the enumeration, which C++ may not load as one: its bytes are read instead.
template<typename Enumeration>
std::optional<int> ValueOf(const Enumeration& value, int last)
{
	std::underlying_type_t<Enumeration> number;
	std::memcpy(&number, &value, sizeof number);
	// A negative number, where the type is signed, is as far out as a large one.
	if (static_cast<std::make_unsigned_t<decltype(number)>>(number) > static_cast<unsigned>(last))
		return std::nullopt;
	return static_cast<int>(number);
}

static_assert(static_cast<int>(Console::Nes) == ZANDOR_NES &&
		static_cast<int>(Console::Snes) == ZANDOR_SNES &&
		static_cast<int>(Console::Genesis) == ZANDOR_GENESIS &&
		static_cast<int>(Console::GameBoy) == ZANDOR_GB &&
		static_cast<int>(Console::GameGear) == ZANDOR_GG,
	"zandor_console names the consoles in the table's order");

inline std::optional<Console> ConsoleOf(const zandor_console& c)
{
	std::optional<int> number = ValueOf(c, ZANDOR_GG);
	return number ? std::optional(static_cast<Console>(*number)) : std::nullopt;
}

// Copies text and its terminator into out, or gives ZANDOR_ERROR_SIZE.
inline int CopyOut(std::string_view text, char* out, size_t size)
{
	if (text.size() >= size)
		return ZANDOR_ERROR_SIZE;
	std::memcpy(out, text.data(), text.size());
	out[text.size()] = '\0';
	return ZANDOR_OK;
}

// Copies as much of text as fits, always terminated.
inline void CopyCut(std::string_view text, char* out, size_t size)
{
	if (out == nullptr || size == 0)
		return;
	size_t length = std::min(text.size(), size - 1);
	std::memcpy(out, text.data(), length);
	out[length] = '\0';
}

// Runs body, turning memory running out into an error value.
template<typename Body>
int Guarded(Body body) noexcept
{
	try {
		return body();
	} catch (...) {
		return ZANDOR_ERROR_MEMORY;
	}
}

#endif  // LIB_C_BOUNDARY_H
