// SPDX-License-Identifier: MIT
// The application's own images, found by file name in its image folders, in this order: res/ in
// the current folder, res/ beside the executable (a build tree), then res/ in the installed data
// folder, which kit_add_app_resources(DATA) names relative to the executable (bin/../share/<app>/),
// so an install into any prefix, a staged DESTDIR and an unpacked package all find it.
#ifndef KIT_APP_IMAGES_H
#define KIT_APP_IMAGES_H

class BBitmap;

namespace kit {

// The first image named fileName that BTranslationUtils::GetBitmap() can read in those folders,
// as a new bitmap the caller owns, or null when no folder holds one.
BBitmap* GetAppImage(const char* fileName);

}  // namespace kit

#endif  // KIT_APP_IMAGES_H
