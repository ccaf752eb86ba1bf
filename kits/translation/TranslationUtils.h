// SPDX-License-Identifier: MIT
// Reading images into bitmaps.
#ifndef TRANSLATION_UTILS_H
#define TRANSLATION_UTILS_H

class BBitmap;

class BTranslationUtils {
public:
	// The image in the file at path as a new bitmap (B_RGBA32 when the image has an alpha
	// channel, else B_RGB32), or null when the file is missing, empty, cut short or not an image.
	static BBitmap* GetBitmap(const char* path);
};

#endif  // TRANSLATION_UTILS_H
