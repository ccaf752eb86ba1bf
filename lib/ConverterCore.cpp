// SPDX-License-Identifier: MIT
#include "ConverterCore.h"

#include <SupportDefs.h>

#include "itoabeos.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace {

// ---- Alphabets ------------------------------------------------------------------------------

constexpr std::string_view kHexDigits(kRadixDigits, 16);
constexpr std::string_view kNesLetters = "APZLGITYEOXUKSVN";
constexpr std::string_view kSnesLetters = "DF4709156BC8A23E";
constexpr std::string_view kGenSymbols = "ABCDEFGHJKLMNPRSTVWXYZ0123456789";

// The value of every byte in an alphabet (its position there), -1 for every other byte. No
// alphabet holds the NUL, so the end of a short text is never a valid character.
constexpr std::array<int8, 256> ValuesOf(std::string_view alphabet)
{
	std::array<int8, 256> values{};
	values.fill(-1);
	for (std::size_t i = 0; i < alphabet.size(); ++i)
		values[static_cast<uchar>(alphabet[i])] = static_cast<int8>(i);
	return values;
}

constexpr auto kHexValues = ValuesOf(kHexDigits);
constexpr auto kNesValues = ValuesOf(kNesLetters);
constexpr auto kSnesValues = ValuesOf(kSnesLetters);
constexpr auto kGenValues = ValuesOf(kGenSymbols);

// Upper-case hexadecimal only: the digit rule of every conversion and of chtoi.
int HexValue(char c)
{
	return kHexValues[static_cast<uchar>(c)];
}
// The digit of the value's low four bits, as _itoa writes it in radix 16.
char HexDigit(int value)
{
	return kHexDigits[static_cast<std::size_t>(value & 0xF)];
}

int NESGetVal(char letter)
{
	return kNesValues[static_cast<uchar>(letter)];
}
int SNESGetVal(char letter)
{
	return kSnesValues[static_cast<uchar>(letter)];
}
int GenGetVal(char symbol)
{
	return kGenValues[static_cast<uchar>(symbol)];
}

// Two characters of an alphabet of 2^Width characters per lookup: entry v holds the character of
// v's high Width bits, then that of its low Width bits. Results are written a pair at a time.
template<std::size_t Width>
struct CharPairs {
	static constexpr unsigned kMask = (1u << Width) - 1;
	std::array<std::array<char, 2>, std::size_t{1} << (2 * Width)> pairs;
};

template<std::size_t Width>
constexpr CharPairs<Width> PairsOf(std::string_view alphabet)
{
	CharPairs<Width> table{};
	for (std::size_t v = 0; v < table.pairs.size(); ++v)
		table.pairs[v] = {alphabet[v >> Width], alphabet[v & CharPairs<Width>::kMask]};
	return table;
}

constexpr auto kHexPairs = PairsOf<4>(kHexDigits);
constexpr auto kNesPairs = PairsOf<4>(kNesLetters);
constexpr auto kSnesPairs = PairsOf<4>(kSnesLetters);
constexpr auto kGenPairs = PairsOf<5>(kGenSymbols);

// ---- Reading and writing texts --------------------------------------------------------------

// The loops over the few characters of a code are unrolled (#pragma GCC unroll, which gcc and
// clang both follow) and the results are written in place: together they are most of the cost of
// a conversion, which should stay close to the cost of passing a CString in and out.

// Reads the values of the first N characters of text; false if any of them is outside the
// alphabet. A shorter text is refused outright (the NUL at its end is in no alphabet), and
// characters after the first N are never read. All N are read without a branch between them.
template<int (*GetVal)(char), std::size_t N>
bool ReadValues(const CString& text, int (&values)[N])
{
	if (text.GetLength() < static_cast<int>(N))
		return false;
	const char* chars = text.String();
	int all = 0;
#pragma GCC unroll 10
	for (std::size_t i = 0; i < N; ++i)
		all |= values[i] = GetVal(chars[i]);
	return all >= 0;
}

// Where each of N characters' values goes in a number: character i's bits start at bit places[i].
template<std::size_t N>
using Places = std::array<int, N>;

// The places of N characters of Width bits read as one number, the first character most
// significant.
template<std::size_t N, std::size_t Width>
constexpr Places<N> InOrder()
{
	Places<N> places{};
	for (std::size_t i = 0; i < N; ++i)
		places[i] = static_cast<int>(Width * (N - 1 - i));
	return places;
}

// A number with its top bit set: what ReadNumber answers for a text that holds no number.
constexpr uint64 kNoNumber = ~uint64{0};

bool IsNumber(uint64 number)
{
	return number >> 63 == 0;
}

// Reads the first N characters of text into one number, each character's value at its place, or
// answers kNoNumber for a text as ReadValues refuses it. No character waits for the one before
// it. A character outside the alphabet has the value -1, all of whose bits are set from its place
// to the top of the number, so the top bit, clear in every number of valid characters placed below
// it, checks all of them at once.
template<int (*GetVal)(char), std::size_t N, Places<N> kPlaces>
uint64 ReadNumber(const CString& text)
{
	if (text.GetLength() < static_cast<int>(N))
		return kNoNumber;
	const char* chars = text.String();
	uint64 number = 0;
#pragma GCC unroll 10
	for (std::size_t i = 0; i < N; ++i)
		number |= static_cast<uint64>(GetVal(chars[i])) << kPlaces[i];
	return number;
}

// A text of length characters, written by write(chars) straight into the string's own buffer.
// Always inlined, so that the characters go from registers to the result with no copy between.
// Every character written comes from an alphabet, none of which holds the NUL, so the length is
// set without measuring.
template<typename Write>
[[gnu::always_inline]] inline CString MakeText(int length, Write write)
{
	CString text;
	write(text.LockBuffer(length));
	text.UnlockBufferWritten(length);
	return text;
}

// The character of value's low Width bits.
template<std::size_t Width>
char CharOf(const CharPairs<Width>& table, unsigned value)
{
	return table.pairs[value & CharPairs<Width>::kMask][1];
}

// Writes the character of each value's low Width bits, two characters per lookup.
template<std::size_t Width, std::size_t N>
[[gnu::always_inline]] inline void WriteValues(char* out, const CharPairs<Width>& table,
	const int (&values)[N])
{
	constexpr unsigned mask = CharPairs<Width>::kMask;
#pragma GCC unroll 5
	for (std::size_t i = 0; i + 1 < N; i += 2) {
		const unsigned pair = (static_cast<unsigned>(values[i]) & mask) << Width |
			(static_cast<unsigned>(values[i + 1]) & mask);
		std::memcpy(out + i, table.pairs[pair].data(), 2);
	}
	if constexpr (N % 2 == 1)
		out[N - 1] = CharOf(table, static_cast<unsigned>(values[N - 1]));
}

// Writes the low Count * Width bits of number as Count characters, the most significant first.
template<std::size_t Width, std::size_t Count>
[[gnu::always_inline]] inline void WriteNumber(char* out, const CharPairs<Width>& table,
	uint64 number)
{
	static_assert(Count % 2 == 0, "characters are written in pairs");
	constexpr uint64 pairMask = (uint64{1} << (2 * Width)) - 1;
#pragma GCC unroll 5
	for (std::size_t i = 0; i < Count; i += 2) {
		const auto pair = static_cast<std::size_t>(number >> (Width * (Count - 2 - i)) & pairMask);
		std::memcpy(out + i, table.pairs[pair].data(), 2);
	}
}

// Writes each byte as its two hexadecimal digits, one lookup a byte.
template<typename... Bytes>
[[gnu::always_inline]] inline void WriteHexBytes(char* out, Bytes... bytes)
{
	const unsigned all[] = {bytes...};
#pragma GCC unroll 5
	for (std::size_t i = 0; i < sizeof...(bytes); i++)
		std::memcpy(out + 2 * i, kHexPairs.pairs[all[i] & 0xFF].data(), 2);
}

// The text of the given values' characters.
template<std::size_t Width, typename... Values>
[[gnu::always_inline]] inline CString TextOf(const CharPairs<Width>& table, Values... values)
{
	const int all[] = {values...};
	return MakeText(sizeof...(values), [&](char* out) { WriteValues(out, table, all); });
}

// The hexadecimal text of the given digit values (only their low four bits count).
template<typename... Digits>
[[gnu::always_inline]] inline CString HexText(Digits... digits)
{
	return TextOf(kHexPairs, digits...);
}

// The error result: dashes, as many as a good result has characters. Always inlined, as every
// helper that makes a result: a call that returns a CString gives its caller a stack guard to set
// and check on every call, the good ones too.
template<int Length>
[[gnu::always_inline]] inline CString Dashes()
{
	return MakeText(Length, [](char* out) { std::memcpy(out, "----------", Length); });
}

// The number of the first Count digit values, most significant first.
template<int Count>
unsigned HexNumber(const int* digits)
{
	unsigned number = 0;
#pragma GCC unroll 10
	for (int i = 0; i < Count; ++i)
		number = number << 4 | static_cast<unsigned>(digits[i]);
	return number;
}

int NibbleAt(unsigned word, int index)  // index 0 is the least significant four bits
{
	return static_cast<int>(word >> (4 * index) & 0xF);
}

unsigned RotateLeft(unsigned value, int shift, int width)
{
	const unsigned mask = (1u << width) - 1;
	value &= mask;
	return (value << shift | value >> (width - shift)) & mask;
}

unsigned RotateRight(unsigned value, int shift, int width)
{
	return RotateLeft(value, width - shift, width);
}

// ---- NES ------------------------------------------------------------------------------------

// Every NES conversion moves bits between four-bit values: each output value takes its bits 2-0
// from one input value and its bit 3 from another, or a fixed bit 3 (kBit3Clear, kBit3Set).
struct BitSource {
	int low;
	int high;
};
constexpr int kBit3Clear = -1;
constexpr int kBit3Set = -2;

template<int (*GetVal)(char), std::size_t N>
CString MoveBits(const CString& input, const BitSource (&layout)[N],
	const CharPairs<4>& resultChars)
{
	int values[N];
	if (!ReadValues<GetVal>(input, values))
		return Dashes<N>();
	const auto bit3 = [&values](int source) {
		return source == kBit3Clear ? 0 : source == kBit3Set ? 8 : values[source] & 8;
	};
	int moved[N];
#pragma GCC unroll 10
	for (std::size_t i = 0; i < N; ++i)
		moved[i] = (values[layout[i].low] & 7) | bit3(layout[i].high);
	return MakeText(N, [&](char* out) { WriteValues(out, resultChars, moved); });
}

// Code to patch, Ln the value of letter n, each digit written "bits 2-0 | bit 3":
//            address                      compare         value
//   six      L3|0   L5|L4  L2|L1  L4|L3                   L1|L0  L0|L5
//   eight    L3|0   L5|L4  L2|L1  L4|L3   L7|L6  L6|L5    L1|L0  L0|L7
// Bit 3 of L2 is used nowhere: it only tells a six-letter code from an eight-letter one.
constexpr BitSource kNes6CodeToPatch[] = {{3, kBit3Clear}, {5, 4}, {2, 1}, {4, 3}, {1, 0}, {0, 5}};
constexpr BitSource kNes8CodeToPatch[] = {{3, kBit3Clear}, {5, 4}, {2, 1}, {4, 3}, {7, 6}, {6, 5},
	{1, 0}, {0, 7}};

// Patch to code, Dn the value of digit n, the inverse of the tables above. The third letter's
// bit 3 marks the length; bit 3 of D0 (address bit 15) goes nowhere.
//   six      D5|D4  D4|D2  D2|0  D0|D3  D3|D1  D1|D5
//   eight    D7|D6  D6|D2  D2|1  D0|D3  D3|D1  D1|D5  D5|D4  D4|D7
constexpr BitSource kNes6PatchToCode[] = {{5, 4}, {4, 2}, {2, kBit3Clear}, {0, 3}, {3, 1}, {1, 5}};
constexpr BitSource kNes8PatchToCode[] = {{7, 6}, {6, 2}, {2, kBit3Set}, {0, 3}, {3, 1}, {1, 5},
	{5, 4}, {4, 7}};

// ---- Game Boy and Game Gear -----------------------------------------------------------------

// Code position 5 holds the address's top digit XOR F. The Game Boy reaches 0000-7FFF and reads
// the values 0-7 there as 8 higher; the Game Gear reaches 0000-BFFF and has no code below 4.
// Both give -1 where the console has no address.
int TopAddressDigit(int codeValue, bool gameGear)
{
	if (!gameGear)
		return (codeValue | 8) ^ 0xF;
	return codeValue < 4 ? -1 : codeValue ^ 0xF;
}

int TopCodeValue(int addressDigit, bool gameGear)
{
	if (!gameGear)
		return (addressDigit & 7) ^ 0xF;
	return addressDigit > 0xB ? -1 : addressDigit ^ 0xF;
}

// A nine-letter code carries its compare value XOR BA, rotated left by two bits.
unsigned EncodeCompare(unsigned compare)
{
	return RotateLeft(compare ^ 0xBA, 2, 8);
}
unsigned DecodeCompare(unsigned encoded)
{
	return RotateRight(encoded, 2, 8) ^ 0xBA;
}

}  // namespace

// ---- Digit helpers --------------------------------------------------------------------------

int chtoi(char c)
{
	return HexValue(c);
}

unsigned int ahtoui(CString text)
{
	// Horner's rule in 32 bits gives the value modulo 2^32: only the last eight digits count.
	uint32 sum = 0;
	for (const char* c = text.String(); *c != '\0'; ++c) {
		const int digit = HexValue(*c);
		if (digit < 0)
			return 0;
		sum = sum << 4 | static_cast<uint32>(digit);
	}
	return sum;
}

// ---- NES ------------------------------------------------------------------------------------

CString NES6GGtoHex(CString code)
{
	return MoveBits<NESGetVal>(code, kNes6CodeToPatch, kHexPairs);
}

CString NES8GGtoHex(CString code)
{
	return MoveBits<NESGetVal>(code, kNes8CodeToPatch, kHexPairs);
}

CString NES6HextoGG(CString hex)
{
	return MoveBits<HexValue>(hex, kNes6PatchToCode, kNesPairs);
}

CString NES8HextoGG(CString hex)
{
	return MoveBits<HexValue>(hex, kNes8PatchToCode, kNesPairs);
}

// ---- SNES -----------------------------------------------------------------------------------

// Code letters g0-g7 against patch digits h0-h7 (address h0-h5, value h6 h7):
//   g0 g1 = h6 h7 (the value), g2 = h2, g3 = h4,
//   g4 g5 g6 g7 = the word h0 h5 h1 h3 rotated right by two bits.

CString SNESGGtoHex(CString code)
{
	int g[8];
	if (!ReadValues<SNESGetVal>(code, g))
		return Dashes<8>();
	const unsigned word = RotateLeft(HexNumber<4>(g + 4), 2, 16);
	return HexText(NibbleAt(word, 3), NibbleAt(word, 1), g[2], NibbleAt(word, 0), g[3],
		NibbleAt(word, 2), g[0], g[1]);
}

CString SNESHextoGG(CString hex)
{
	int h[8];
	if (!ReadValues<HexValue>(hex, h))
		return Dashes<8>();
	const auto word = static_cast<unsigned>(h[0] << 12 | h[5] << 8 | h[1] << 4 | h[3]);
	const unsigned letters = RotateRight(word, 2, 16);
	return TextOf(kSnesPairs, h[6], h[7], h[2], h[4], NibbleAt(letters, 3), NibbleAt(letters, 2),
		NibbleAt(letters, 1), NibbleAt(letters, 0));
}

// ---- SNES address mapping -------------------------------------------------------------------

// The patch's digits: bank h0 h1, offset h2-h5 (bit 3 of h2 is address bit 15), value h6 h7.
// Each mapping answers with eight characters, whatever followed them in its input.

namespace {

// The first eight characters of a checked patch, with the bank and the first offset digit
// replaced.
[[gnu::always_inline]] inline CString WithBank(const CString& hex, int bank, int firstOffsetDigit)
{
	return MakeText(8, [&](char* out) {
		std::copy_n(hex.String(), 8, out);
		out[0] = HexDigit(bank >> 4);
		out[1] = HexDigit(bank);
		out[2] = HexDigit(firstOffsetDigit);
	});
}

}  // namespace

CString SNES64to32(CString hex)
{
	int h[8];
	if (!ReadValues<HexValue>(hex, h))
		return Dashes<8>();
	const int bank = h[0] << 4 | h[1];
	const bool upperHalf = h[2] >= 8;
	int bank32;
	if (bank >= 0x40 && bank <= 0x60)
		bank32 = 2 * (bank - 0x40);
	else if (bank >= 0xC0)
		bank32 = 2 * (bank - 0xC0) + 0x80;
	else
		return Dashes<8>();  // no ROM of the 64K range lies there
	// The lower half of a 64K bank goes to an even 32K bank at the offset plus 8000, the upper
	// half to the odd bank after it at the same offset.
	bank32 += upperHalf ? 1 : 0;
	return WithBank(hex, bank32, h[2] | 8);
}

CString SNES32to64(CString hex)
{
	int h[8];
	if (!ReadValues<HexValue>(hex, h))
		return Dashes<8>();
	const int bank = h[0] << 4 | h[1];
	const bool oddBank = (bank & 1) != 0;
	if (!oddBank && h[2] < 8)
		return Dashes<8>();  // offsets below 8000 hold no ROM in the 32K range
	const int bank64 = bank < 0x80 ? 0x40 + bank / 2 : 0xC0 + (bank - 0x80) / 2;
	return WithBank(hex, bank64, oddBank ? h[2] : h[2] - 8);
}

CString SNESHexA15Flip(CString hex)
{
	int h[8];
	if (!ReadValues<HexValue>(hex, h))
		return Dashes<8>();
	return WithBank(hex, h[0] << 4 | h[1], h[2] ^ 8);
}

CString SNESGGA15Flip(CString code)
{
	// The code letters are exactly the sixteen hexadecimal digits, so the digit test accepts
	// exactly the valid codes.
	int digits[8];
	if (!ReadValues<HexValue>(code, digits))
		return Dashes<8>();
	return MakeText(8, [&](char* out) {
		std::copy_n(code.String(), 8, out);
		out[2] = CharOf(kSnesPairs, static_cast<unsigned>(SNESGetVal(out[2]) ^ 8));
	});
}

// ---- Genesis --------------------------------------------------------------------------------

// A code is one 40-bit number of eight five-bit symbols, the first symbol most significant. Its
// five bytes, from the most significant: value bits 7-0, address bits 15-8, address bits 23-16,
// value bits 15-8 rotated left by three, address bits 7-0.

CString GenGGtoHex(CString code)
{
	const uint64 bits = ReadNumber<GenGetVal, 8, InOrder<8, 5>()>(code);
	if (!IsNumber(bits))
		return Dashes<10>();
	const auto byte = [bits](int index) {  // index 0 is the least significant byte
		return static_cast<unsigned>(bits >> (8 * index)) & 0xFF;
	};
	// The address is bytes 2, 3 and 0; the value is byte 1 rotated back, then byte 4.
	return MakeText(10, [&](char* out) {
		WriteHexBytes(out, byte(2), byte(3), byte(0), RotateRight(byte(1), 3, 8), byte(4));
	});
}

// The patch's digits d0-d9 (address d0-d5, value d6-d9) read straight into the places of the
// code's number, the value's high byte above it to be rotated into its byte:
//   bits   47-40  39-32  31-24  23-16  15-8   7-0
//          d6 d7  d8 d9  d2 d3  d0 d1         d4 d5
constexpr Places<10> kGenPatchPlaces = {20, 16, 28, 24, 4, 0, 44, 40, 36, 32};

CString GenHextoGG(CString hex)
{
	const uint64 read = ReadNumber<HexValue, 10, kGenPatchPlaces>(hex);
	if (!IsNumber(read))
		return Dashes<8>();
	// The symbols are written from bits 39-0 only, so the high byte may stay where it was read.
	const uint64 bits =
		read | static_cast<uint64>(RotateLeft(static_cast<unsigned>(read >> 40), 3, 8)) << 8;
	return MakeText(8, [bits](char* out) { WriteNumber<5, 8>(out, kGenPairs, bits); });
}

// ---- Game Boy and Game Gear -----------------------------------------------------------------

// Code c0-c8 against patch h0-h8:
//   six     code  c0 c1 = value, c2 c3 c4 = address digits 1-3, c5 = top address digit (see above)
//           patch h0-h3 address, h4 h5 value
//   nine    code  as six, then c6 c8 = the encoded compare value, c7 = c6 XOR the XOR digit
//           patch h0-h3 address, h4 h5 compare value, h6 XOR digit, h7 h8 value

CString GB6GGtoHex(CString code, bool gameGear)
{
	int c[6];
	if (!ReadValues<HexValue>(code, c))
		return Dashes<6>();
	const int top = TopAddressDigit(c[5], gameGear);
	if (top < 0)
		return Dashes<6>();
	return HexText(top, c[2], c[3], c[4], c[0], c[1]);
}

CString GB9GGtoHex(CString code, bool gameGear)
{
	int c[9];
	if (!ReadValues<HexValue>(code, c))
		return Dashes<9>();
	const int top = TopAddressDigit(c[5], gameGear);
	if (top < 0)
		return Dashes<9>();
	const auto compare = static_cast<int>(DecodeCompare(static_cast<unsigned>(c[6] << 4 | c[8])));
	return HexText(top, c[2], c[3], c[4], compare >> 4, compare, c[6] ^ c[7], c[0], c[1]);
}

CString GB6HextoGG(CString hex, bool gameGear)
{
	int h[6];
	if (!ReadValues<HexValue>(hex, h))
		return Dashes<6>();
	const int top = TopCodeValue(h[0], gameGear);
	if (top < 0)
		return Dashes<6>();
	return HexText(h[4], h[5], h[1], h[2], h[3], top);
}

CString GB9HextoGG(CString hex, bool gameGear)
{
	int h[9];
	if (!ReadValues<HexValue>(hex, h))
		return Dashes<9>();
	const int top = TopCodeValue(h[0], gameGear);
	if (top < 0)
		return Dashes<9>();
	const auto encoded = static_cast<int>(EncodeCompare(static_cast<unsigned>(h[4] << 4 | h[5])));
	return HexText(h[7], h[8], h[1], h[2], h[3], top, encoded >> 4, (encoded >> 4) ^ h[6], encoded);
}
