// SPDX-License-Identifier: MIT
#include "MesenTypes.h"

#include <array>

namespace {

// In the order of the enumeration, whose numbers Mesen's JSON reader also takes.
constexpr std::array<MesenType, 9> kTypes = {{
	{"NesGameGenie", Console::Nes},
	{"NesProActionRocky", Console::Nes},
	{"NesCustom", Console::Nes},
	{"GbGameGenie", Console::GameBoy},
	{"GbGameShark", Console::GameBoy},
	{"SnesGameGenie", Console::Snes},
	{"SnesProActionReplay", Console::Snes},
	{"PceRaw", std::nullopt},
	{"PceAddress", std::nullopt},
}};

}  // namespace

const MesenType* MesenTypeNamed(std::string_view name)
{
	for (const MesenType& type : kTypes) {
		if (type.name == name)
			return &type;
	}
	return nullptr;
}

const MesenType* MesenTypeNumbered(long number)
{
	if (number < 0 || number >= static_cast<long>(kTypes.size()))
		return nullptr;
	return &kTypes[static_cast<size_t>(number)];
}
