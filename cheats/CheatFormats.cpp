#include "CheatFormats.h"

#include <array>

#include "FormatFunctions.h"

namespace {

#define CHEATS_FORMAT(Format, Name, title, binary) \
	CheatFormatInfo{CheatFormat::Format, Name, title, binary, Bid##Format, Read##Format, Write##Format}

// Ties are won by the earlier row: a text that any line-based reader takes is a plain list last.
const std::array kFormats = {
	CHEATS_FORMAT(RetroArch, "retroarch", "RetroArch .cht", false),
	CHEATS_FORMAT(Bsnes, "bsnes", "bsnes cheats .bml", false),
	CHEATS_FORMAT(Snes9x, "snes9x", "Snes9x .cht", false),
	CHEATS_FORMAT(Fceux, "fceux", "FCEUX .cht", false),
	CHEATS_FORMAT(Mesen, "mesen", "Mesen .json", false),
	CHEATS_FORMAT(Nestopia, "nestopia", "Nestopia .xml", false),
	CHEATS_FORMAT(Mgba, "mgba", "mGBA .cheats", false),
	CHEATS_FORMAT(Pat, "pat", "Genesis Plus GX .pat", false),
	CHEATS_FORMAT(List, "list", "plain list", false),
};

#undef CHEATS_FORMAT

}  // namespace

std::span<const CheatFormatInfo> CheatFormats()
{
	return kFormats;
}

const CheatFormatInfo* CheatFormatNamed(std::string_view name)
{
	for (const CheatFormatInfo& info : kFormats) {
		if (info.name == name)
			return &info;
	}
	return nullptr;
}

const CheatFormatInfo& CheatFormatOf(CheatFormat format)
{
	for (const CheatFormatInfo& info : kFormats) {
		if (info.format == format)
			return info;
	}
	return kFormats.back();
}

const CheatFormatInfo* RecognisedCheatFormat(std::string_view bytes, int least)
{
	const CheatFormatInfo* best = nullptr;
	int bestBid = least;
	for (const CheatFormatInfo& info : kFormats) {
		int bid = info.bid(bytes);
		if (bid > bestBid) {
			best = &info;
			bestBid = bid;
		}
	}
	return best;
}

std::string CheatFormatNames()
{
	std::string names;
	for (const CheatFormatInfo& info : kFormats) {
		if (!names.empty())
			names += ", ";
		names += info.name;
	}
	return names;
}
