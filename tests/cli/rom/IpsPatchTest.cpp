// SPDX-License-Identifier: MIT
// IPS patches against hand-built files.
#include <gtest/gtest.h>

#include "IpsPatch.h"
#include "SyntheticRoms.h"

using namespace synthetic;

namespace {

// Puts the records between the PATCH and EOF marks, which gives the tests an expected file to
// compare with the output of rom::IpsPatch. The tests cover the order and joining of changed
// bytes, an offset that spells the end mark, and runs too long for one record.
Bytes Ips(std::initializer_list<Bytes> records)
{
	Bytes ips = {'P', 'A', 'T', 'C', 'H'};
	for (const Bytes& record : records)
		ips.insert(ips.end(), record.begin(), record.end());
	ips.insert(ips.end(), {'E', 'O', 'F'});
	return ips;
}

TEST(IpsPatch, OneRecordPerRunOfChangedBytesInOffsetOrder)
{
	const Bytes original = RandomBytes(0x20000);
	Bytes patched = original;
	patched[0x10000] ^= 0xFF;
	patched[0x10001] ^= 0xFF;
	patched[0x0018E] = uint8_t(original[0x0018E] + 1);
	patched[0x1FFFF] = uint8_t(original[0x1FFFF] + 1);
	// A record is a three-byte offset, a two-byte length and the bytes, high byte first. The
	// neighbours 0x10000 and 0x10001 share one record.
	EXPECT_EQ(rom::IpsPatch(original, patched),
		Ips({
			{0x00, 0x01, 0x8E, 0x00, 0x01, patched[0x18E]},
			{0x01, 0x00, 0x00, 0x00, 0x02, patched[0x10000], patched[0x10001]},
			{0x01, 0xFF, 0xFF, 0x00, 0x01, patched[0x1FFFF]},
		}));
	EXPECT_EQ(rom::IpsPatch(original, original), Ips({}));
}

TEST(IpsPatch, ARecordThatWouldReadAsEofStartsOneByteEarlier)
{
	const Bytes original(0x454F50, 0x00);
	Bytes patched = original;
	// 0x454F46 is "EOF" in ASCII. The record starts at 0x454F45 instead and carries the unchanged
	// 00 there, so its length is 2.
	patched[0x454F46] = 0x12;
	EXPECT_EQ(rom::IpsPatch(original, patched), Ips({{0x45, 0x4F, 0x45, 0x00, 0x02, 0x00, 0x12}}));
}

TEST(IpsPatch, LongRunsSplitAtTheLargestRecord)
{
	const Bytes original(0x20000, 0x00);
	const Bytes patched(0x20000, 0x01);
	const Bytes ips = rom::IpsPatch(original, patched);
	// A length holds at most 0xFFFF, and 0x20000 is twice that plus 2, so three records of five
	// header bytes are needed.
	ASSERT_EQ(ips.size(), 5u + 3 * 5 + 0x20000 + 3);
	const size_t second = 5 + 5 + 0xFFFF;
	EXPECT_EQ(Bytes(ips.begin() + 5, ips.begin() + 10), Bytes({0, 0, 0, 0xFF, 0xFF}));
	EXPECT_EQ(Bytes(ips.begin() + second, ips.begin() + second + 5),
		Bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
