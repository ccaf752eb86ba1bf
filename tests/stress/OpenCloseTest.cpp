// SPDX-License-Identifier: MIT
// Each converter window opened from the launcher and closed again, 500 times, by "Close" and by
// its close box in turn. Every close gives the launcher back; the heap in use and the peak
// resident size after the last close stay within a small margin of what they were after the first
// few.
#include <Control.h>

#include <QPixmapCache>

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "AppTesting.h"
#include "Consoles.h"
#include "Sanitizers.h"

#if defined(STRESS_ADDRESS_SANITIZER) || defined(STRESS_THREAD_SANITIZER)
// The sanitizer runtime's own count of the bytes in use (declared here: not every compiler ships
// the header that declares it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace app_testing;
using namespace stress;

namespace {

constexpr int kCycles = 500;
// Qt and the allocator settle in over the first few cycles; the figures are taken from here on.
constexpr int kWarmUpCycles = 50;
// A window that leaked would leave far more than this behind after 450 more cycles.
constexpr size_t kHeapMargin = 256 * 1024;
constexpr size_t kPeakMargin = 1024 * 1024;

// The bytes the program holds on the heap now, as the allocator in use counts them.
size_t HeapInUse()
{
#if defined(STRESS_ADDRESS_SANITIZER) || defined(STRESS_THREAD_SANITIZER)
	return __sanitizer_get_current_allocated_bytes();
#else
	const struct mallinfo2 info = mallinfo2();
	return info.uordblks + info.hblkhd;
#endif
}

// VmHWM: the most memory the process has had resident so far.
size_t PeakResidentBytes()
{
	std::ifstream status("/proc/self/status");
	for (std::string line; std::getline(status, line);) {
		if (line.rfind("VmHWM:", 0) == 0)
			return std::stoul(line.substr(6)) * 1024;
	}
	return 0;
}

// Qt's pixmap cache keeps up to 10 MB of rendered button faces and sweeps its keys only every
// 30 seconds; it is turned off here, so that what the figures show is what the windows leave.
class OpenCloseTest : public LauncherWindowTest, public ::testing::WithParamInterface<Console> {
protected:
	void SetUp() override
	{
		pixmapCacheLimit = QPixmapCache::cacheLimit();
		QPixmapCache::setCacheLimit(0);
		LauncherWindowTest::SetUp();
	}

	void TearDown() override
	{
		LauncherWindowTest::TearDown();
		QPixmapCache::setCacheLimit(pixmapCacheLimit);
	}

	int pixmapCacheLimit = 0;
};

TEST_P(OpenCloseTest, FiveHundredTimesLeavesMemoryWhereItWas)
{
	size_t heapAfterWarmUp = 0;
	size_t peakAfterWarmUp = 0;
	for (int cycle = 0; cycle < kCycles; cycle++) {
		SCOPED_TRACE("cycle " + std::to_string(cycle));
		BWindow* window = Open(launcher, GetParam());
		ASSERT_NE(window, nullptr) << "the launcher did not open the window";
		kCloseWays[cycle % 2].close(window);
		ASSERT_TRUE(kit_testing::Settle());
		ASSERT_EQ(WindowTitled(GetParam().title), nullptr) << "the window did not close";
		ASSERT_FALSE(Hidden(launcher)) << "the launcher did not come back";
		if (cycle == kWarmUpCycles - 1) {
			heapAfterWarmUp = HeapInUse();
			peakAfterWarmUp = PeakResidentBytes();
		}
	}
	const size_t heapAfterLast = HeapInUse();
	const size_t peakAfterLast = PeakResidentBytes();
	std::printf("%s: heap in use %zu -> %zu bytes, peak resident %zu -> %zu KiB\n", GetParam().name,
		heapAfterWarmUp, heapAfterLast, peakAfterWarmUp / 1024, peakAfterLast / 1024);
	EXPECT_LE(heapAfterLast, heapAfterWarmUp + kHeapMargin);
	// A sanitizer's shadow memory and quarantine make the resident size tell nothing there.
	if (!kSanitizer) {
		EXPECT_LE(peakAfterLast, peakAfterWarmUp + kPeakMargin);
	}
}

INSTANTIATE_TEST_SUITE_P(Windows, OpenCloseTest, ::testing::ValuesIn(AllConsoles()), CaseName());

}  // namespace
