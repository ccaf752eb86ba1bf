// SPDX-License-Identifier: MIT
// kit::GetAppImage(): res/ in the current folder comes first, then res/ beside the executable.
// (The installed data folder comes last; the install tests start installed programs for it.)
#include <AppImages.h>
#include <Bitmap.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char* kName = "app-images-test.bmp";

// A 1 by 1 image of one colour saved as res/<kName> in folder; removed again with the object.
class ImageIn {
public:
	ImageIn(const QString& folder, QRgb color) :
		path(QDir(folder).filePath(QStringLiteral("res/") + QLatin1String(kName)))
	{
		QDir(folder).mkpath(QStringLiteral("res"));
		QImage image(1, 1, QImage::Format_RGB32);
		image.setPixel(0, 0, color);
		EXPECT_TRUE(image.save(path, "BMP")) << path.toStdString();
	}

	~ImageIn() { Remove(); }

	void Remove() { QFile::remove(path); }

private:
	QString path;
};

// The colour of the image GetAppImage() finds, or 0 when it finds none.
QRgb FoundColor()
{
	std::unique_ptr<BBitmap> bitmap(kit::GetAppImage(kName));
	if (bitmap == nullptr)
		return 0;
	return *static_cast<const uint32*>(bitmap->Bits()) & 0xFFFFFF;
}

TEST(AppImages, CurrentFolderFirstThenBesideTheExecutable)
{
	constexpr QRgb kBesideColor = 0xCC2020;
	constexpr QRgb kCurrentColor = 0x2020CC;
	QTemporaryDir current;
	const QString previous = QDir::currentPath();
	ASSERT_TRUE(QDir::setCurrent(current.path()));

	ImageIn beside(QCoreApplication::applicationDirPath(), kBesideColor);
	ImageIn inCurrent(current.path(), kCurrentColor);
	EXPECT_EQ(FoundColor(), kCurrentColor);
	inCurrent.Remove();
	EXPECT_EQ(FoundColor(), kBesideColor);
	beside.Remove();
	EXPECT_EQ(FoundColor(), 0u);

	QDir::setCurrent(previous);
}

}  // namespace
