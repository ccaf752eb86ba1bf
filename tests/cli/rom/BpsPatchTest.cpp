// SPDX-License-Identifier: MIT
// BPS patches checked by an applier of our own, written from the format's public description.
#include <gtest/gtest.h>

#include "BpsApplier.h"
#include "BpsPatch.h"
#include "SyntheticRoms.h"

using namespace synthetic;

namespace {

// Makes patches with rom::BpsPatch and applies them with the tests' separate applier, so an
// encoding error cannot cancel itself out in a shared reader. The first test tries several
// patterns of change in a large file, and the second fixes the exact bytes of a tiny patch.
TEST(BpsPatch, AnApplierFromTheDescriptionMakesThePatchedFile)
{
	const Bytes original = RandomBytes(300000);
	const struct {
		const char* name;
		std::vector<size_t> changed;
	} cases[] = {
		{"Nothing", {}},
		{"FirstByte", {0}},
		{"LastByte", {299999}},
		{"RunsAndGaps", {5, 6, 7, 200, 128 * 1024, 128 * 1024 + 1, 299998}},
		{"LongRun",
			[] {
				std::vector<size_t> run;
				for (size_t offset = 1000; offset < 21000; ++offset)
					run.push_back(offset);
				return run;
			}()},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		Bytes patched = original;
		// An exclusive or with a value other than zero changes the byte, whatever it was.
		for (size_t offset : c.changed)
			patched[offset] ^= 0x5A;
		const Bytes patch = rom::BpsPatch(original, patched);
		const std::optional<Bytes> applied = ApplyBps(patch, original);
		ASSERT_TRUE(applied);
		EXPECT_EQ(*applied, patched);
		// The patched file is the wrong source and must be refused, except when nothing changed
		// and both files are equal.
		EXPECT_FALSE(ApplyBps(patch, patched) && !c.changed.empty())
			<< "the source checksum must tell a wrong source";
	}
}

TEST(BpsPatch, TheSmallestPatchByteForByte)
{
	const Bytes original = {1, 2, 3, 4};
	const Bytes patched = {1, 9, 3, 4};
	const Bytes patch = rom::BpsPatch(original, patched);
	// Sizes 4 and 4 and no metadata; SourceRead 1 ((1-1)<<2|0), TargetRead 1 with 09, SourceRead 2.
	const Bytes actions = {'B', 'P', 'S', '1', 0x84, 0x84, 0x80, 0x80, 0x81, 0x09, 0x84};
	// The last 12 bytes are the three checksums, which ApplyBps checks below.
	ASSERT_EQ(patch.size(), actions.size() + 12);
	EXPECT_EQ(Bytes(patch.begin(), patch.begin() + long(actions.size())), actions);
	EXPECT_EQ(ApplyBps(patch, original), patched);
}

}  // namespace
