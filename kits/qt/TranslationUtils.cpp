// SPDX-License-Identifier: MIT
#include <Bitmap.h>
#include <TranslationUtils.h>

#include <QDataStream>
#include <QImage>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Descriptor.h"
#include "ImageDecoding.h"

namespace {

// Far beyond any image a window shows; a file named like an image that is larger, or that is no
// file at all (a pipe, a device), must neither hold up the program nor use up its memory.
constexpr qint64 kLargestFile = 16 << 20;
// Checked before the header's sizes are multiplied, so that the products stay far inside 64 bits.
constexpr qint64 kLongestSide = 65536;

// The whole file, or nothing when it is no regular file, is larger than kLargestFile or grows
// while it is read.
QByteArray ReadFile(const char* path)
{
	// Not blocking, so that opening a pipe does not wait for a writer.
	const kit::Descriptor file(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
	struct stat status;
	if (!file.IsOpen() || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
		status.st_size > kLargestFile)
		return {};
	// One byte of room more than the file holds tells a file that grows meanwhile: it is not
	// read, as one that changes while read is no image to trust.
	QByteArray data(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
	qsizetype length = 0;
	while (length < data.size()) {
		const ssize_t got =
			read(file.Get(), data.data() + length, static_cast<size_t>(data.size() - length));
		if (got == 0)
			break;
		if (got < 0 && errno != EINTR)
			return {};
		length += std::max<ssize_t>(got, 0);
	}
	if (length == data.size())
		return {};
	data.truncate(length);
	return data;
}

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
	if (header.status() != QDataStream::Ok || std::abs(width) > kLongestSide ||
		std::abs(height) > kLongestSide)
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
	const QByteArray data = ReadFile(path);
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
