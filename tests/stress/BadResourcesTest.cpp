// SPDX-License-Identifier: MIT
// Damaged launcher images: a res/*.bmp that is empty, cut short or not an image at all is skipped
// as if it were missing, and the launcher opens and works without it. Each case runs in a working
// directory of its own whose res/ holds five damaged images and one good one, the good one showing
// that the folder is read.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "AppTesting.h"
#include "Consoles.h"

using namespace app_testing;
using namespace stress;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes FirstBytes(Bytes file, size_t count)
{
	file.resize(count);
	return file;
}

Bytes Garbage()
{
	Bytes file(300);
	uint32_t state = 12345;
	for (unsigned char& byte : file) {
		state = state * 1103515245 + 12345;
		byte = static_cast<unsigned char>(state >> 24);
	}
	return file;
}

struct Damage {
	const char* name;
	Bytes file;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
	*out << damage.name;
}

const std::vector<Damage>& AllDamage()
{
	static const std::vector<Damage> damage{
		{"Empty", {}},
		{"FileHeaderOnly", FirstBytes(BmpFile(25, 30, BmpPixelBytes(25, 30)), 14)},
		{"PixelsCutInHalf", BmpFile(25, 30, BmpPixelBytes(25, 30) / 2)},
		{"NoPixelsAtAll", BmpFile(25, 30, 0)},
		// Claims 60000 by 60000 pixels (10 GB) in a file of a few bytes.
		{"HugeClaimedSize", BmpFile(60000, 60000, 64)},
		{"ZeroWidth", BmpFile(0, 30, BmpPixelBytes(25, 30))},
		{"RandomBytes", Garbage()},
		{"Text", Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}},
	};
	return damage;
}

class BadResourcesTest : public ::testing::TestWithParam<Damage> {
protected:
	void SetUp() override { std::filesystem::create_directory("res"); }
	void TearDown() override { QuitAllWindows(); }

	WorkingFolder folder{std::string("varkel-bad-resources-") + GetParam().name};
};

TEST_P(BadResourcesTest, DamagedImagesAreLeftOutAndTheLauncherWorks)
{
	for (const char* name : {"nes", "snes", "gen", "gboy", "ggear"})
		WriteFile(std::filesystem::path("res") / (std::string(name) + ".bmp"), GetParam().file);
	WriteFile("res/quit.bmp", BmpFile(12, 40, BmpPixelBytes(12, 40)));

	BWindow* launcher = ShowLauncher();

	EXPECT_EQ(LauncherLayout(launcher), "BBBBI(269,9,280,48)B");
	const Console& nes = AllConsoles().front();
	BWindow* window = Open(launcher, nes);
	ASSERT_NE(window, nullptr);
	TypeKeys(FieldOf(window, {"gg1", 0}), "TILPGZ");
	EXPECT_EQ(TextOf(FieldOf(window, {"hc1", 0})), "1234");
}

INSTANTIATE_TEST_SUITE_P(Images, BadResourcesTest, ::testing::ValuesIn(AllDamage()), CaseName());

}  // namespace
