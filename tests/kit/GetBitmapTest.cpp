// SPDX-License-Identifier: MIT
// BTranslationUtils::GetBitmap() on good images and on files that are not.
#include <Bitmap.h>
#include <TranslationUtils.h>

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A 3 by 2 image whose every pixel differs.
QImage Sample(QImage::Format format)
{
	QImage image(3, 2, format);
	for (int y = 0; y < 2; y++) {
		// Red follows the column and green the row, so a shifted or swapped pixel is noticed: (0,
		// 0) has red 10 and green 20, (2, 1) has red 90 and green 120.
		for (int x = 0; x < 3; x++)
			image.setPixelColor(x, y, QColor(40 * x + 10, 100 * y + 20, 200, 255 - 50 * x));
	}
	return image;
}

// Save() encodes an image through Qt, Read() takes the bytes back, and Write() stores altered
// bytes as a new file for Get() to try.
class GetBitmapTest : public ::testing::Test {
protected:
	QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

	QString Save(const char* name, const QImage& image, const char* format) const
	{
		const QString path = Path(name);
		EXPECT_TRUE(image.save(path, format));
		return path;
	}

	QString Write(const char* name, const QByteArray& bytes) const
	{
		// The destructor closes and flushes the file on return, before the caller passes the path
		// on.
		QFile file(Path(name));
		EXPECT_TRUE(file.open(QIODevice::WriteOnly));
		file.write(bytes);
		return file.fileName();
	}

	QByteArray Read(const QString& path) const
	{
		QFile file(path);
		EXPECT_TRUE(file.open(QIODevice::ReadOnly));
		return file.readAll();
	}

	static std::unique_ptr<BBitmap> Get(const QString& path)
	{
		// The caller owns the bitmap; a null result becomes an empty pointer, which the tests
		// compare with nullptr.
		return std::unique_ptr<BBitmap>(
			BTranslationUtils::GetBitmap(path.toLocal8Bit().constData()));
	}

	// Pixel (x, y) of a bitmap as 0xAARRGGBB.
	static uint32 PixelAt(const BBitmap& bitmap, int x, int y)
	{
		// Rows are stepped by BytesPerRow() because they may be padded; only within a row does x
		// count whole 4-byte pixels.
		const auto* row = static_cast<const uint8*>(bitmap.Bits()) + y * bitmap.BytesPerRow();
		return reinterpret_cast<const uint32*>(row)[x];
	}

	QTemporaryDir folder;
};

TEST_F(GetBitmapTest, ReadsAnOpaqueImageAsRgb32)
{
	const QImage image = Sample(QImage::Format_RGB32);
	std::unique_ptr<BBitmap> bitmap = Get(Save("opaque.bmp", image, "BMP"));

	ASSERT_NE(bitmap, nullptr);
	// A BRect includes its right and bottom edges, so 3 by 2 pixels end at 2 and 1.
	EXPECT_EQ(bitmap->Bounds(), BRect(0, 0, 2, 1));
	EXPECT_EQ(bitmap->ColorSpace(), B_RGB32);
	for (int y = 0; y < 2; y++) {
		// The mask leaves out the top byte, which carries no alpha in an RGB32 image.
		for (int x = 0; x < 3; x++)
			EXPECT_EQ(PixelAt(*bitmap, x, y) & 0xFFFFFF, image.pixel(x, y) & 0xFFFFFF)
				<< x << "," << y;
	}
}

TEST_F(GetBitmapTest, ReadsAnImageWithAlphaAsRgba32)
{
	const QImage image = Sample(QImage::Format_ARGB32);
	std::unique_ptr<BBitmap> bitmap = Get(Save("alpha.png", image, "PNG"));

	ASSERT_NE(bitmap, nullptr);
	EXPECT_EQ(bitmap->ColorSpace(), B_RGBA32);
	// This pixel is partly transparent: alpha is 255 - 50 * 2 = 155, so the value is 0x9B5A78C8.
	// Colours multiplied by alpha would not match.
	EXPECT_EQ(PixelAt(*bitmap, 2, 1), image.pixel(2, 1));
}

TEST_F(GetBitmapTest, GivesNullForWhatIsNoWholeImage)
{
	const QByteArray bmp = Read(Save("whole.bmp", Sample(QImage::Format_RGB32), "BMP"));
	const QByteArray png = Read(Save("whole.png", Sample(QImage::Format_ARGB32), "PNG"));
	const QByteArray jpeg =
		Read(Save("whole.jpg", Sample(QImage::Format_RGB32).scaled(64, 64), "JPG"));
	struct Case {
		const char* name;
		QString path;
	};
	// The first 54 bytes of a BMP are its 14-byte file header and 40-byte info header, so that
	// case has no pixels. Cutting 4 bytes off the end leaves the headers whole and only the last
	// stored row short.
	const Case cases[] = {
		{"missing file", Path("none.bmp")},
		{"empty file", Write("empty.bmp", {})},
		{"text", Write("text.bmp", "this is not an image at all\n")},
		{"BMP without its last row", Write("cut.bmp", bmp.left(bmp.size() - 4))},
		{"BMP header only", Write("header.bmp", bmp.left(54))},
		{"PNG cut in half", Write("cut.png", png.left(png.size() / 2))},
		{"JPEG cut in half", Write("cut.jpg", jpeg.left(jpeg.size() / 2))},
		{"a folder", folder.path()},
	};
	for (const Case& bad : cases)
		EXPECT_EQ(Get(bad.path), nullptr) << bad.name;
	EXPECT_EQ(BTranslationUtils::GetBitmap(nullptr), nullptr);
}

// A file that would hold it up or use up its memory is not read, and a pipe without a writer
// does not make it wait.
TEST_F(GetBitmapTest, ReadsOnlyRegularFilesUpTo16MiB)
{
	// The limit is inclusive: 16777216 bytes are read, 16777217 are not.
	constexpr qsizetype kLargest = 16 << 20;
	const QByteArray bmp = Read(Save("whole.bmp", Sample(QImage::Format_RGB32), "BMP"));
	const QString pipe = Path("pipe.bmp");
	ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
	const QString zeros = Path("zero.bmp");
	ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeros));
	struct Case {
		const char* name;
		QString path;
		bool read;
	};
	// Zeros after the pixels do not change the image, so the two padded cases differ only in file
	// length.
	const auto padded = [&](qsizetype size) { return bmp + QByteArray(size - bmp.size(), 0); };
	const Case cases[] = {
		{"a named pipe", pipe, false},
		{"a link to an endless device", zeros, false},
		{"an image in a file of 16 MiB", Write("largest.bmp", padded(kLargest)), true},
		{"an image in a file one byte larger", Write("larger.bmp", padded(kLargest + 1)), false},
	};
	for (const Case& file : cases) {
		SCOPED_TRACE(file.name);
		// A future from std::async waits for its thread even when destroyed, so a stuck read
		// cannot be abandoned. After ten seconds the failure is recorded and the pipe is opened
		// briefly, so that get() can return.
		auto reading = std::async(std::launch::async, [&file] { return Get(file.path); });
		if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
			ADD_FAILURE() << "still reading";
			// A writer that comes and goes lets a reader that waits for one go on.
			close(open(pipe.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
		}
		EXPECT_EQ(reading.get() != nullptr, file.read);
	}
}

// The header's sizes are checked before anything is computed from them.
TEST_F(GetBitmapTest, ReadsImagesOfAtMost65536PixelsASide)
{
	// The bytes are taken by value, so the caller's array keeps its sizes and can serve several
	// cases.
	const auto withSize = [](QByteArray bmp, qint32 width, qint32 height) {
		QDataStream header(&bmp, QIODevice::ReadWrite);
		header.setByteOrder(QDataStream::LittleEndian);
		// Width and height are two little-endian 32-bit numbers at offset 18, after the 14-byte
		// file header and the info header's own 4-byte size. QDataStream writes big-endian unless
		// told otherwise.
		header.device()->seek(18);
		header << width << height;
		return bmp;
	};
	const QByteArray tiny = Read(Save("tiny.bmp", QImage(1, 1, QImage::Format_RGB32), "BMP"));
	// The pixels are left unset, since only the sizes matter here.
	const QByteArray tall = Read(Save("tall.bmp", QImage(1, 65537, QImage::Format_RGB32), "BMP"));
	struct Case {
		const char* name;
		QString path;
		bool read;
	};
	// A negative BMP height means the top row is stored first, so -65537 is as tall as 65537.
	// INT32_MIN has no positive counterpart in 32 bits, so a plain negation would overflow.
	const Case cases[] = {
		{"65536 wide", Save("widest.bmp", QImage(65536, 1, QImage::Format_RGB32), "BMP"), true},
		{"65537 wide", Save("wider.bmp", QImage(65537, 1, QImage::Format_RGB32), "BMP"), false},
		{"65537 tall", Path("tall.bmp"), false},
		{"65537 tall, top row first", Write("top-down.bmp", withSize(tall, 1, -65537)), false},
		{"largest sizes in the header", Write("huge.bmp", withSize(tiny, INT32_MAX, INT32_MAX)),
			false},
		{"smallest sizes in the header", Write("least.bmp", withSize(tiny, INT32_MIN, INT32_MIN)),
			false},
	};
	for (const Case& image : cases)
		EXPECT_EQ(Get(image.path) != nullptr, image.read) << image.name;
}

}  // namespace
