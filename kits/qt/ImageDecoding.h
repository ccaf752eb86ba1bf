// SPDX-License-Identifier: MIT
// Images decoded by the reader of the format their first bytes announce. Told the format, Qt
// serves BMP and PNG with its built-in readers, and a plugin format with that one plugin; left to
// find the format itself, it loads every image plugin to ask each whether it can read the data.
#ifndef KIT_IMAGE_DECODING_H
#define KIT_IMAGE_DECODING_H

#include <QByteArray>
#include <QImage>

namespace kit {

// The format's name for Qt's image readers, or empty when the first bytes announce none that
// is known here.
QByteArray ImageFormatOf(const QByteArray& data);

// The image in the data, read as `format`; with an empty format, Qt finds out from the content.
// A null image when it cannot be read.
QImage DecodeImage(const QByteArray& data, const QByteArray& format);

}  // namespace kit

#endif  // KIT_IMAGE_DECODING_H
