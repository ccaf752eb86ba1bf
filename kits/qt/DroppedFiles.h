// SPDX-License-Identifier: MIT
// What a drop hands over when it is files: their paths, if every item dropped is a local file.
#ifndef KIT_DROPPED_FILES_H
#define KIT_DROPPED_FILES_H

#include <QMimeData>
#include <QUrl>

#include <string>
#include <vector>

#include "Conversions.h"

namespace kit {

inline std::vector<std::string> DroppedFiles(const QMimeData& data)
{
	std::vector<std::string> paths;
	if (!data.hasUrls())
		return paths;
	for (const QUrl& url : data.urls()) {
		if (!url.isLocalFile())
			return {};
		paths.push_back(ToStdString(url.toLocalFile()));
	}
	return paths;
}

}  // namespace kit

#endif  // KIT_DROPPED_FILES_H
