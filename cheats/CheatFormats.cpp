// SPDX-License-Identifier: MIT
#include "CheatFormats.h"

#include <array>

#include "FormatFunctions.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Every format is read and written without a byte-order mark: one at the start of a file is
// set aside before its bid and its reader see it, and put back by its own writer.
std::string_view WithoutMark(std::string_view bytes)
{
	if (bytes.starts_with(kByteOrderMark))
		bytes.remove_prefix(kByteOrderMark.size());
	return bytes;
}

template<CheatBid bid>
int BidWithoutMark(std::string_view bytes)
{
	return bid(WithoutMark(bytes));
}

template<CheatReader read>
bool ReadWithoutMark(std::string_view bytes, CheatFile& file, std::string& error)
{
	std::string_view text = WithoutMark(bytes);
	error.clear();
	bool taken = read(text, file, error);
	file.byteOrderMark = text.size() != bytes.size();
	return taken;
}

// Written text that starts with the bytes of a mark, as a code may, gets a mark before them, so
// that reading sets that one aside and keeps them.
template<CheatFormat format, CheatWriter write>
void WriteWithMark(const CheatFile& file, std::string& out, std::vector<CheatLoss>& losses)
{
	size_t start = out.size();
	write(file, out, losses);
	if ((file.format == format && file.byteOrderMark) ||
		std::string_view(out).substr(start).starts_with(kByteOrderMark))
		out.insert(start, kByteOrderMark);
}

#define CHEATS_FORMAT(Format, Name, title, binary)                                                 \
	CheatFormatInfo                                                                                \
	{                                                                                              \
		CheatFormat::Format, Name, title, binary, BidWithoutMark<Bid##Format>,                     \
			ReadWithoutMark<Read##Format>, WriteWithMark<CheatFormat::Format, Write##Format>       \
	}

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
	CHEATS_FORMAT(SameBoy, "sameboy", "SameBoy .cht", true),
	CHEATS_FORMAT(Mister, "mister", "MiSTer cheat .zip", true),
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
