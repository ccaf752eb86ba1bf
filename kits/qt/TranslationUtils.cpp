#include <Bitmap.h>
#include <TranslationUtils.h>

#include <QDataStream>
#include <QFile>
#include <QImage>

#include <cstdlib>
#include <cstring>

#include "ImageDecoding.h"

namespace {

// Qt's BMP reader fills in the rows a cut-short file lacks, so its header decides: the file
// must hold every row of pixels it announces (or, compressed, the size it announces).
bool BmpComplete(const QByteArray& data)
{
	QDataStream header(data);
	header.setByteOrder(QDataStream::LittleEndian);
	quint16 magic, planes, bitsPerPixel;
	quint32 declaredSize, reserved, pixelsAt, infoSize, compression = 0;
	qint64 width, height;
	header >> magic >> declaredSize >> reserved >> pixelsAt >> infoSize;
	if (infoSize == 12) {  // the old OS/2 header
		quint16 width16, height16;
		header >> width16 >> height16 >> planes >> bitsPerPixel;
		width = width16;
		height = height16;
	} else {
		qint32 width32, height32;
		header >> width32 >> height32 >> planes >> bitsPerPixel >> compression;
		width = width32;
		height = height32;
	}
	if (header.status() != QDataStream::Ok)
		return false;
	const bool uncompressed = compression == 0 || compression == 3;  // plain or bit fields
	if (!uncompressed)
		return declaredSize == 0 || data.size() >= declaredSize;
	const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
	return data.size() >= pixelsAt + rowBytes * std::abs(height);
}

// A JPEG decoder fills a cut-short image with grey; a whole one ends with its end marker.
bool JpegComplete(const QByteArray& data)
{
	return data.lastIndexOf(QByteArray("\xFF\xD9", 2)) >= 0;
}

bool Complete(const QByteArray& data, const QByteArray& format)
{
	if (format == "bmp")
		return BmpComplete(data);
	if (format == "jpeg")
		return JpegComplete(data);
	return true;  // the other decoders fail on a cut-short file themselves
}

}  // namespace

BBitmap* BTranslationUtils::GetBitmap(const char* path)
{
	if (path == nullptr)
		return nullptr;
	QFile file(QString::fromLocal8Bit(path));
	if (!file.open(QIODevice::ReadOnly))
		return nullptr;
	const QByteArray data = file.readAll();
	const QByteArray format = kit::ImageFormatOf(data);
	if (data.isEmpty() || !Complete(data, format))
		return nullptr;

	QImage image = kit::DecodeImage(data, format);
	if (image.isNull())
		return nullptr;

	const bool alpha = image.hasAlphaChannel();
	image = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
	auto* bitmap = new BBitmap(
		BRect(0, 0, static_cast<float>(image.width() - 1), static_cast<float>(image.height() - 1)),
		alpha ? B_RGBA32 : B_RGB32);
	const auto rowBytes = static_cast<std::size_t>(image.width()) * 4;
	for (int y = 0; y < image.height(); y++) {
		std::memcpy(static_cast<uchar*>(bitmap->Bits()) + y * bitmap->BytesPerRow(),
			image.constScanLine(y), rowBytes);
	}
	return bitmap;
}
