// SPDX-License-Identifier: MIT
#include "ImageDecoding.h"

#include <QBuffer>
#include <QImageReader>

#include <string_view>

namespace kit {
namespace {

struct Signature {
	std::string_view firstBytes;
	const char* format;
};

// No entry is a prefix of another, so their order does not matter. An entry must not contain a
// zero byte, which would end its string_view early.
constexpr Signature kSignatures[] = {
	{"BM", "bmp"},
	{"\x89PNG\r\n\x1A\n", "png"},
	{"\xFF\xD8\xFF", "jpeg"},
	{"GIF87a", "gif"},
	{"GIF89a", "gif"},
};

}  // namespace

QByteArray ImageFormatOf(const QByteArray& data)
{
	const std::string_view bytes(data.constData(), static_cast<std::size_t>(data.size()));
	for (const Signature& signature : kSignatures) {
		if (bytes.starts_with(signature.firstBytes))
			return signature.format;
	}
	return {};
}

QImage DecodeImage(const QByteArray& data, const QByteArray& format)
{
	QBuffer buffer;
	buffer.setData(data);
	QImageReader reader(&buffer, format);
	// With a format given, detection is off: data that does not match it gives a null image
	// instead of a search through other readers.
	reader.setAutoDetectImageFormat(format.isEmpty());
	return reader.read();
}

}  // namespace kit
