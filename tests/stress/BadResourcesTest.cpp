// Damaged launcher images: a res/*.bmp that is empty, cut short or not an image at all is skipped
// as if it were missing, and the launcher opens and works without it. Each case runs in a working
// directory of its own whose res/ holds five damaged images and one good one, the good one showing
// that the folder is read.
#include <Control.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppTesting.h"
#include "BitmapView.h"
#include "Consoles.h"

using namespace app_testing;
using namespace stress;

namespace {

using Bytes = std::vector<unsigned char>;

void Put32(Bytes& file, size_t offset, int32_t value)
{
	for (size_t i = 0; i < 4; i++)
		file[offset + i] = static_cast<unsigned char>(static_cast<uint32_t>(value) >> (8 * i));
}

// A 24-bit BMP file of width by height pixels; the headers may claim another size than the
// pixel data holds.
Bytes Bmp(int32_t width, int32_t height, size_t pixelBytes)
{
	Bytes file(54 + pixelBytes, 0x7F);
	file[0] = 'B';
	file[1] = 'M';
	Put32(file, 2, static_cast<int32_t>(file.size()));
	Put32(file, 6, 0);
	Put32(file, 10, 54);
	Put32(file, 14, 40);
	Put32(file, 18, width);
	Put32(file, 22, height);
	file[26] = 1;
	file[27] = 0;
	file[28] = 24;
	file[29] = 0;
	Put32(file, 30, 0);
	Put32(file, 34, static_cast<int32_t>(pixelBytes));
	for (size_t i = 38; i < 54; i++)
		file[i] = 0;
	return file;
}

size_t PixelBytes(int32_t width, int32_t height)
{
	return static_cast<size_t>((width * 3 + 3) / 4 * 4) * static_cast<size_t>(height);
}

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
		{"FileHeaderOnly", FirstBytes(Bmp(25, 30, PixelBytes(25, 30)), 14)},
		{"PixelsCutInHalf", Bmp(25, 30, PixelBytes(25, 30) / 2)},
		{"NoPixelsAtAll", Bmp(25, 30, 0)},
		// Claims 60000 by 60000 pixels (10 GB) in a file of a few bytes.
		{"HugeClaimedSize", Bmp(60000, 60000, 64)},
		{"ZeroWidth", Bmp(0, 30, PixelBytes(25, 30))},
		{"RandomBytes", Garbage()},
		{"Text", Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}},
	};
	return damage;
}

void Write(const std::filesystem::path& path, const Bytes& bytes)
{
	std::ofstream(path, std::ios::binary)
		.write(reinterpret_cast<const char*>(bytes.data()),
			static_cast<std::streamsize>(bytes.size()));
}

// The launcher's views in the order they were added: 'I' and its frame for an image, 'B' for a
// button.
std::string Layout(BWindow* launcher)
{
	std::string layout;
	launcher->Lock();
	BView* background = launcher->ChildAt(0);
	for (int32 i = 0; i < background->CountChildren(); i++) {
		BView* view = background->ChildAt(i);
		if (dynamic_cast<BitmapView*>(view) != nullptr) {
			const BRect frame = view->Frame();
			layout += "I(" + std::to_string(int(frame.left)) + "," +
				std::to_string(int(frame.top)) + "," + std::to_string(int(frame.right)) + "," +
				std::to_string(int(frame.bottom)) + ")";
		} else if (dynamic_cast<BControl*>(view) != nullptr) {
			layout += "B";
		}
	}
	launcher->Unlock();
	return layout;
}

class BadResourcesTest : public ::testing::TestWithParam<Damage> {
protected:
	void SetUp() override
	{
		previous = std::filesystem::current_path();
		folder = std::filesystem::temp_directory_path() /
			("varkel-bad-resources-" + std::to_string(::getpid()) + "-" + GetParam().name);
		std::filesystem::create_directories(folder / "res");
		std::filesystem::current_path(folder);
	}

	void TearDown() override
	{
		QuitAllWindows();
		std::filesystem::current_path(previous);
		std::filesystem::remove_all(folder);
	}

	std::filesystem::path previous;
	std::filesystem::path folder;
};

TEST_P(BadResourcesTest, DamagedImagesAreLeftOutAndTheLauncherWorks)
{
	for (const char* name : {"nes", "snes", "gen", "gboy", "ggear"})
		Write(std::filesystem::path("res") / (std::string(name) + ".bmp"), GetParam().file);
	Write("res/quit.bmp", Bmp(12, 40, PixelBytes(12, 40)));

	BWindow* launcher = ShowLauncher();

	EXPECT_EQ(Layout(launcher), "BBBBI(269,9,280,48)B");
	const Console& nes = AllConsoles().front();
	BWindow* window = Open(launcher, nes);
	ASSERT_NE(window, nullptr);
	TypeKeys(FieldOf(window, {"gg1", 0}), "TILPGZ");
	EXPECT_EQ(TextOf(FieldOf(window, {"hc1", 0})), "1234");
}

INSTANTIATE_TEST_SUITE_P(Images, BadResourcesTest, ::testing::ValuesIn(AllDamage()), CaseName());

}  // namespace
