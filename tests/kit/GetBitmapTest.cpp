// BTranslationUtils::GetBitmap() on good images and on files that are not.
#include <Bitmap.h>
#include <TranslationUtils.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A 3 by 2 image whose every pixel differs.
QImage Sample(QImage::Format format)
{
	QImage image(3, 2, format);
	for (int y = 0; y < 2; y++) {
		for (int x = 0; x < 3; x++)
			image.setPixelColor(x, y, QColor(40 * x + 10, 100 * y + 20, 200, 255 - 50 * x));
	}
	return image;
}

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
		return std::unique_ptr<BBitmap>(BTranslationUtils::GetBitmap(path.toLocal8Bit().constData()));
	}

	// Pixel (x, y) of a bitmap as 0xAARRGGBB.
	static uint32 PixelAt(const BBitmap& bitmap, int x, int y)
	{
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
	EXPECT_EQ(bitmap->Bounds(), BRect(0, 0, 2, 1));
	EXPECT_EQ(bitmap->ColorSpace(), B_RGB32);
	for (int y = 0; y < 2; y++) {
		for (int x = 0; x < 3; x++)
			EXPECT_EQ(PixelAt(*bitmap, x, y) & 0xFFFFFF, image.pixel(x, y) & 0xFFFFFF) << x << "," << y;
	}
}

TEST_F(GetBitmapTest, ReadsAnImageWithAlphaAsRgba32)
{
	const QImage image = Sample(QImage::Format_ARGB32);
	std::unique_ptr<BBitmap> bitmap = Get(Save("alpha.png", image, "PNG"));

	ASSERT_NE(bitmap, nullptr);
	EXPECT_EQ(bitmap->ColorSpace(), B_RGBA32);
	EXPECT_EQ(PixelAt(*bitmap, 2, 1), image.pixel(2, 1));
}

TEST_F(GetBitmapTest, GivesNullForWhatIsNoWholeImage)
{
	const QByteArray bmp = Read(Save("whole.bmp", Sample(QImage::Format_RGB32), "BMP"));
	const QByteArray png = Read(Save("whole.png", Sample(QImage::Format_ARGB32), "PNG"));
	const QByteArray jpeg = Read(Save("whole.jpg", Sample(QImage::Format_RGB32).scaled(64, 64), "JPG"));
	struct Case {
		const char* name;
		QString path;
	};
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

}  // namespace
