// SPDX-License-Identifier: MIT
#include "AppResources.h"

#include <AppDefs.h>

#include <QFile>
#include <QPixmap>
#include <QTextStream>

#include "ImageDecoding.h"

namespace kit {
namespace {

// Where kit_add_app_resources() puts them.
constexpr const char* kLaunchFile = ":/kit-app/launch";
constexpr const char* kIcons[] = {":/kit-app/icon-16.png", ":/kit-app/icon-32.png"};

}  // namespace

bool AppResources::SingleLaunch() const
{
	return present && (launchFlags & B_LAUNCH_MASK) == B_SINGLE_LAUNCH;
}

// Without a launch file the defaults come back at once, with present false, and the icons are not
// tried.
AppResources ReadAppResources()
{
	AppResources resources;
	QFile launch(QString::fromLatin1(kLaunchFile));
	if (!launch.open(QIODevice::ReadOnly | QIODevice::Text))
		return resources;
	resources.present = true;
	// Lines of key=value.
	QTextStream lines(&launch);
	while (!lines.atEnd()) {
		const QString line = lines.readLine();
		// With no '=' the index is -1, and both key and value become the whole line.
		const qsizetype equals = line.indexOf(QLatin1Char('='));
		const QString key = line.left(equals).trimmed();
		// Only the first '=' splits: "data=a=b" gives the value "a=b".
		const QString value = line.mid(equals + 1).trimmed();
		// Base 0 lets the prefix choose the base, so 0x10 reads as 16 and 010 as 8; a value that
		// does not parse gives 0.
		if (key == QLatin1String("flags"))
			resources.launchFlags = value.toUInt(nullptr, 0);
		else if (key == QLatin1String("data"))
			resources.dataFolder = value.toStdString();
		else if (key == QLatin1String("desktop"))
			resources.desktopEntry = value.toStdString();
	}
	for (const char* name : kIcons) {
		QFile icon(QString::fromLatin1(name));
		if (!icon.open(QIODevice::ReadOnly))
			continue;
		const QByteArray data = icon.readAll();
		const QImage image = DecodeImage(data, ImageFormatOf(data));
		// An icon that cannot be decoded is left out, and the others still load.
		if (!image.isNull())
			resources.icon.addPixmap(QPixmap::fromImage(image));
	}
	return resources;
}

}  // namespace kit
